/*
 * Builds the small authored game that the rules tests share and starts the real rules over it. The
 * constructor links items, heroes and areas by pointer to members of the fixture, so a test can
 * alter them before it calls Launch. Launch joins those data with the fake services and sets the
 * clock, and Wait then drives the timers.
 */
#include "rules/RulesTest.h"

namespace tarnwick::vyk {

namespace {

template <class Entity> void NumberFrom(code::EntityId id, const std::vector<Entity*>& entities) {
    for (Entity* entity : entities) {
        entity->Id = id++;
    }
}

} // namespace

RulesTest::RulesTest() {
    settings.GameItems = {&energy, &gold, &raidPassed, &mapPassed, &shopUnlocked, &scoutMarker, &warriorMarker};
    NumberFrom(1, settings.GameItems);
    items.PlayerEnergy = &energy;
    items.Gold = &gold;
    items.RaidTutorialPassedReward = &raidPassed;
    items.WorldMapTutorialPassedReward = &mapPassed;
    items.ShopUnlockedReward = &shopUnlocked;
    items.WarriorHeroType = &warriorMarker;
    settings.GameItemService = &items;

    scout.GameItem = &scoutMarker;
    warrior.GameItem = &warriorMarker;
    settings.HeroTypes = {&scout, &warrior};
    NumberFrom(30, settings.HeroTypes);

    for (Place* place : {&camp, &beach, &forest, &peak}) {
        // The id is taken before the area joins the map, so camp, beach, forest and peak get 10,
        // 11, 12 and 13, the ids that the save texts name.
        place->area.Id = 10 + static_cast<code::EntityId>(map.Areas.size());
        place->area.AreaType = &place->type;
        place->type.Settings = &place->settings;
        place->settings.MaxSeed = 3;
        place->settings.RaidCost = {{&energy, 2}};
        map.Areas.emplace_back(&place->area);
        settings.AreaTypes.push_back(&place->type);
    }
    NumberFrom(20, settings.AreaTypes);
    map.StartingArea = &camp.area;
    camp.area.State = WorldMapAreaState::EXPLORED;
    beach.area.State = WorldMapAreaState::VISIBLE;
    beach.settings.AdjacentAreas = {&camp.type, &forest.type};
    forest.settings.AdjacentAreas = {&beach.type, &peak.type};
    peak.settings.AdjacentAreas = {&forest.type};

    profile.GameItems = {{&energy, 5}, {&gold, 100}, {&scoutMarker, 1}};
    settings.EnergyManagementStrategy = &tickets;
    settings.MaxPlayerEnergy = 5;
    settings.DefaultEnergyRestorePeriod.minutes = 10;
    settings.EnergyForAdsRestorePeriod.minutes = 60;
}

void RulesTest::Launch(core::DateTime now) {
    // The old rules go first, while the locator they were built with is still filled.
    rules.reset();
    locator.Clear();
    audio.SetVolume(std::make_shared<code::AudioVolumeSettings>());
    rules = std::make_unique<GameRules>(locator, settings);
    locator.Add<IGameContextSaveLoadService>(&save).Add<code::II18nService>(&i18n).Add<code::IAudioService>(&audio);
    Get<GameContextService>().InitGameContext(profile, map, scout);
    Get<code::TimedEventService>().SetCurrentTime(now);
}

void RulesTest::Wait(core::TimeSpan time) {
    constexpr auto STEP = core::TimeSpan::FromSeconds(1);
    // A part of a second counts as a whole step: Minutes(1) gives 60 ticks, and 1.5 seconds would
    // give 2.
    for (core::TimeSpan waited; waited < time; waited += STEP) {
        Get<code::TimedEventService>().Tick(STEP);
    }
}

} // namespace tarnwick::vyk
