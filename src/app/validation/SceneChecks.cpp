#include "app/validation/Validation.h"
#include "engine/scene/SceneBuilder.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

/// Whether the name stands in those texts as the template that an object starts from, and as nothing else. Such a
/// template may leave fields and references for its users to fill in, and is checked as a part of them.
bool IsOnlyStartedFrom(const std::string& name, const std::vector<std::string>& texts) {
    const std::string quoted = fmt::format("\"{}\"", name);
    bool isUsed = false;
    for (const std::string_view text : texts) {
        for (auto at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
            const std::string_view before = text.substr(0, text.find_last_not_of(": \n", at - 1) + 1);
            if (!before.ends_with("\"template\"")) {
                return false;
            }
            isUsed = true;
        }
    }
    return isUsed;
}

} // namespace

Problems CheckScenesAndTemplates() {
    constexpr std::string_view TEMPLATES = "templates/";
    constexpr std::string_view JSON = ".json";
    const engine::AssetLibrary& assets = engine::Engine::Current().Assets;

    std::vector<std::string> texts;
    for (const auto& path : assets.List("", JSON)) {
        texts.push_back(assets.ReadFile(path));
    }

    auto paths = assets.List("scenes/", JSON);
    for (const auto& path : assets.List(TEMPLATES, JSON)) {
        if (!IsOnlyStartedFrom(path.substr(TEMPLATES.size(), path.size() - TEMPLATES.size() - JSON.size()), texts)) {
            paths.push_back(path);
        }
    }

    Problems problems;
    for (const auto& path : paths) {
        Attempt(problems, [&] { engine::SceneBuilder::Build(path); });
    }
    return problems;
}

} // namespace tarnwick::vyk
