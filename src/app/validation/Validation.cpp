#include "app/validation/Validation.h"

#include "app/GameTypes.h"
#include "app/validation/RaidChecks.h"
#include "shell/application/SceneFlow.h"
#include "shell/config/ConfigTypes.h"

namespace tarnwick::vyk {

namespace {

using Check = Problems (*)();

constexpr std::array<Check, 3> FILE_CHECKS{CheckDataFileList, CheckLocales, CheckKeysInUse};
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

/// A fault in a shared template or asset is met once for each of its users.
Problems WithoutRepeats(Problems problems) {
    std::set<std::string> seen;
    std::erase_if(problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
    return problems;
}

} // namespace

Problems ValidateGame(engine::Device& device) {
    engine::Engine engine(device, GameTypes());
    Problems problems = engine.Data.Load();
    if (!engine.Data.HasEveryAsset()) {
        // Scenes, templates and locales name assets, so every further line would only follow from the missing ones.
        return problems;
    }
    if (problems.empty()) {
        RunChecks(DATA_CHECKS, problems);
    }
    RunChecks(FILE_CHECKS, problems);
    // Without its scene, a template would be checked by itself, as if nothing used it.
    const Problems missingScenes = MissingScenes(engine.Assets, engine.Data);
    if (missingScenes.empty()) {
        RunChecks(SCENE_CHECKS, problems);
    }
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
