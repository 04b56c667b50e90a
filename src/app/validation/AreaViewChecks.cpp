/*
 * Looks for areas that the game could not draw: those without a view in a world map, a tower
 * template, a roof template or enough section templates for their widest tower. CheckAreaViews
 * takes the settings and areas from the catalog and builds the map templates and the boot scene,
 * where FactoryIn finds the view factories. The helpers append to one shared list of problems, so
 * what they found before an exception is kept.
 */
#include "app/validation/Validation.h"
#include "engine/scene/SceneBuilder.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/generation/TowerGenerationRule.h"
#include "rules/generation/TowerShape.h"
#include "shell/application/ApplicationController.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/view/ViewFactories.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

// Generated raids count with the upper bound of each rule's width, scripted ones with the widths
// that their towers have. Settings of another type, or with no towers, give 0, which any number of
// section templates satisfies.
int WidestTower(const IRaidGenerationSettings& raids) {
    int widest = 0;
    if (const auto* generated = dynamic_cast<const RandomRaidGenerationSettings*>(&raids)) {
        for (const TowerGenerationRule* rule : generated->TowerGenerationRules) {
            widest = std::max(widest, static_cast<int>(WidthBounds(*rule->TowerGenerationSettings, false).Most()));
        }
    } else if (const auto* scripted = dynamic_cast<const PredefinedRaidGenerationSettings*>(&raids)) {
        for (const PredefinedTowerData& tower : scripted->Raid.Towers) {
            widest = std::max(widest, tower.Width);
        }
    }
    return widest;
}

template <class Factory> const Factory& FactoryIn(engine::SceneObject& bootScene) {
    const auto found = bootScene.GetComponentsInChildren<Factory>();
    // An empty result becomes a null pointer for core::Require, because front() must not be called
    // on an empty list.
    return core::Require(found.empty() ? nullptr : found.front().Get());
}

void CheckRaidViews(const WorldMapAreaTypeSO& area, engine::SceneObject& bootScene, Problems& problems) {
    const auto expect = [&](bool holds, std::string_view problem) {
        if (!holds) {
            problems.push_back(fmt::format("{}: {}", area.AssetName, problem));
        }
    };
    const IRaidGenerationSettings& raids = *SettingsOf(&area).RaidGenerationSettings;
    const SectionViewSet& sections = FactoryIn<SectionViewFactory>(bootScene).GetSectionViewSetForAreaType(&area);

    expect(!FactoryIn<TowerViewFactory>(bootScene).GetTowerTemplateForAreaType(&area).IsEmpty(),
           "it has no tower template");
    expect(!sections.roofTemplate.IsEmpty(), "it has no roof template");
    // The number of templates is compared with the number of rooms on a floor: a widest tower of 4
    // rooms passes with 4 templates and is reported with 3.
    expect(WidestTower(raids) <= std::ssize(sections.sectionTemplates),
           fmt::format("it has no section template for towers of {} rooms a floor", WidestTower(raids)));
}

void CheckMapViews(const ApplicationSettingsSO& settings, Problems& problems) {
    const std::string path = engine::AssetLibrary::PathOf(settings.worldMapTemplate);
    const auto map = engine::SceneBuilder::Build(path);
    const auto views = map->GetComponentsInChildren<IWorldMapAreaView>(true);
    for (const auto& area : settings.worldMap->Areas) {
        if (std::ranges::none_of(views, [&](const auto& view) { return view->AreaType() == area->AreaType; })) {
            // The cast to a reference throws std::bad_cast for an area type that is no DataAsset.
            // The caller's Attempt then notes that and leaves the remaining areas of this map.
            const auto& type = dynamic_cast<const core::DataAsset&>(*area->AreaType);
            problems.push_back(fmt::format("{}: it has no view in {}", type.AssetName, path));
        }
    }
}

} // namespace

Problems CheckAreaViews() {
    const engine::DataCatalog& catalog = engine::Engine::Current().Data;
    Problems problems;
    for (const auto* settings : catalog.All<ApplicationSettingsSO>()) {
        if (!settings->worldMapTemplate.IsEmpty()) {
            // Each settings asset has its own Attempt, so a map that does not build leaves the
            // others to be checked.
            Attempt(problems, [&] { CheckMapViews(*settings, problems); });
        }
    }
    // A single Attempt spans the boot scene and its areas, since no area can be checked without
    // that scene. An exception from one area therefore also ends the loop for those after it.
    Attempt(problems, [&] {
        const auto bootScene =
            engine::SceneBuilder::Build(fmt::format("scenes/{}.json", ApplicationController::APPLICATION_SCENE));
        for (const auto* area : catalog.All<WorldMapAreaTypeSO>()) {
            CheckRaidViews(*area, *bootScene, problems);
        }
    });
    return problems;
}

} // namespace tarnwick::vyk
