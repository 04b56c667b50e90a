#pragma once

#include "framework/timedevent/TimedEventService.h"
#include "rules/FakeServices.h"
#include "rules/GameRules.h"
#include "rules/context/PlayerContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/item/GameItemService.h"
#include "rules/player/EnergyManagementStrategies.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/save/GameContextService.h"
#include "rules/shop/ShopProduct.h"
#include "rules/worldmap/WorldMapAreaService.h"

#include <gmock/gmock.h>

namespace tarnwick::vyk {

constexpr core::TimeSpan Minutes(int count) {
    return core::TimeSpan::From(0, 0, count, 0);
}

/// The composed rules around a small game: a camp, and a beach, a forest and a peak in a row behind it. A test changes
/// the data as it likes, and then calls Launch.
class RulesTest : public testing::Test, public core::Owner {
protected:
    /// An authored area with its type and that type's settings.
    struct Place {
        WorldMapArea area;
        WorldMapAreaType type;
        WorldMapAreaTypeSettings settings;
    };

    static constexpr core::DateTime START = core::DateTime::UnixEpoch();

    RulesTest();

    /// Starts the game, or starts it anew from the save, with the clock at `now`.
    void Launch(core::DateTime now = START);
    /// Lets time pass in steps of a second.
    void Wait(core::TimeSpan time);

    template <class T> T& Get() const { return *locator.Get<T>(); }
    GameContext& Context() const { return Get<GameContext>(); }
    PlayerProfile& Profile() const { return *Get<PlayerProfileService>().Player()->Entity; }
    int Amount(const GameItem& item) const { return Profile().GameItems.ValueOr(&item, 0); }
    WorldMapAreaModel& Area(const Place& place) const {
        return *Get<WorldMapAreaService>().GetModelById(place.area.Id);
    }

    /// Notes each raise of the signal in `events`.
    template <class... Arguments> void Record(core::Signal<Arguments...>& signal, const std::string& name) {
        signal.Subscribe(this, [this, name](Arguments...) { events.push_back(name); });
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    GameItem energy, gold, raidPassed, mapPassed, shopUnlocked, scoutMarker, warriorMarker;
    GameItemService items;
    HeroType scout, warrior;
    Place camp, beach, forest, peak;
    WorldMap map;
    PlayerProfile profile;
    TicketsEnergyManagementStrategy tickets;
    GameRulesSettings settings;

    FakeSaveLoadService save;
    FakeI18nService i18n;
    FakeAudioService audio;
    code::SimpleLocator locator;
    std::unique_ptr<GameRules> rules;
    std::vector<std::string> events;
};

} // namespace tarnwick::vyk
