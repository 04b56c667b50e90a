#include "app/validation/Validation.h"

#include "app/GameTypes.h"
#include "app/validation/RaidChecks.h"
#include "framework/i18n/LocaleFiles.h"
#include "shell/application/SceneFlow.h"
#include "shell/config/ConfigTypes.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace tarnwick::vyk {

namespace {

using Check = Problems (*)();

constexpr std::array<Check, 2> FILE_CHECKS{CheckDataFileList, CheckKeysInUse};
/// It lays every text out in the fonts, so it waits until they are whole.
constexpr std::array<Check, 1> TEXT_CHECKS{CheckLocales};
/// What the game's start-up refuses of the files, and what only decoding tells.
constexpr std::array<Check, 3> WHOLE_FILE_CHECKS{
    [] { return engine::Engine::Current().Assets.BrokenFiles(engine::AssetLibrary::FileScope::EVERY_FILE); },
    [] { return code::UnreadableLocales(engine::Engine::Current().Assets, engine::Engine::Current().Data); },
    CheckMedia,
};
constexpr std::array<Check, 1> SCENE_CHECKS{CheckScenesAndTemplates};

/// These follow references between assets, so they wait until every asset is sound by itself.
constexpr std::array<Check, 3> DATA_CHECKS{
    [] { return CheckGameData(engine::Engine::Current().Data); },
    [] { return CheckEveryRaid(engine::Engine::Current().Data); },
    CheckAreaViews,
};

void RunChecks(std::span<const Check> checks, Problems& problems) {
    for (const Check check : checks) {
        Attempt(problems, [&] { std::ranges::move(check(), std::back_inserter(problems)); });
    }
}

/// A fault in a shared template or asset is met once for each of its users, and a missing asset once for each place
/// that names it: each is said once, with the count of the other places.
Problems WithoutRepeats(Problems problems) {
    std::set<std::string> seen;
    std::erase_if(problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
    std::map<std::string, std::pair<std::size_t, int>> firstAndOthers;
    Problems kept;
    for (std::string& problem : problems) {
        const auto cause = problem.rfind(": there is no ");
        if (cause == std::string::npos) {
            kept.push_back(std::move(problem));
            continue;
        }
        const auto [named, isFirst] = firstAndOthers.try_emplace(problem.substr(cause + 2), kept.size(), 0);
        if (isFirst) {
            kept.push_back(std::move(problem));
        } else {
            ++named->second.second;
        }
    }
    for (const auto& [cause, firstAndCount] : firstAndOthers) {
        if (const auto& [first, others] = firstAndCount; others > 0) {
            kept[first] += fmt::format(" (and in {} more {})", others, others == 1 ? "place" : "places");
        }
    }
    return kept;
}

} // namespace

Problems ValidateGame(engine::Device& device) {
    engine::Engine engine(device, GameTypes());
    Problems problems = engine.Data.Load();
    if (!engine.Data.HasEveryAsset()) {
        // Scenes, templates and locales name assets, so every further line would only follow from the missing ones.
        return problems;
    }
    Problems brokenFiles;
    RunChecks(WHOLE_FILE_CHECKS, brokenFiles);
    // The raids, the views and the scenes that use a broken file would only name it again.
    if (problems.empty() && brokenFiles.empty()) {
        RunChecks(DATA_CHECKS, problems);
    }
    RunChecks(FILE_CHECKS, problems);
    if (brokenFiles.empty()) {
        RunChecks(TEXT_CHECKS, problems);
    }
    // Without its scene, a template would be checked by itself, as if nothing used it.
    const Problems missingScenes = MissingScenes(engine.Assets, engine.Data);
    if (missingScenes.empty() && brokenFiles.empty()) {
        RunChecks(SCENE_CHECKS, problems);
    }
    problems.insert(problems.end(), brokenFiles.begin(), brokenFiles.end());
    problems.insert(problems.end(), missingScenes.begin(), missingScenes.end());
    return WithoutRepeats(std::move(problems));
}

bool Attempt(Problems& problems, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
        return false;
    }
}

} // namespace tarnwick::vyk
