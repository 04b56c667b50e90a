/*
 * Checks that a game in progress survives being written and read, and what becomes of a save that
 * does not fit the present data. One text, PLAYED_GAME, is both the expected output and the input:
 * tests change a piece of it, put it into the fake save service and call Launch. The outcome is
 * read from the rules, from what the fake has noted and from a fresh save.
 */
#include "rules/RulesTest.h"

#include "rules/player/EnergyManagementService.h"
#include "rules/worldmap/WorldMapHeroService.h"
#include "rules/worldmap/WorldMapService.h"

namespace tarnwick::vyk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The format is a promise to every installed copy of the game.
constexpr std::string_view PLAYED_GAME =
    R"({"id":1,"playerContext":{"playerProfile":{"id":0,"gameItems":[{"k":1,"v":3},{"k":2,"v":130},{"k":6,"v":1}],)"
    R"("energyRestoreTimer":[{"id":0,"startTime":621355968000000000,"duration":12000000000,"timeElapsed":600000000,)"
    R"("period":6000000000}],"energyForAdsTimer":[]},"adsTrackingConsentDefined":false,"privacyPolicyConsent":false,)"
    R"("soundOn":false,"musicOn":true,"locale":"ja"},"worldMapContext":{"worldMap":{"id":0,"areas":[)"
    R"({"id":10,"seed":0,"upgradeLevel":0,"areaTypeId":20,"state":2,"isFarmed":false,"readyToFarmTimer":[]},)"
    R"({"id":11,"seed":1,"upgradeLevel":2,"areaTypeId":21,"state":3,"isFarmed":true,"readyToFarmTimer":[)"
    R"({"id":1,"startTime":621355968000000000,"duration":3000000000,"timeElapsed":600000000,"period":0}]},)"
    R"({"id":12,"seed":0,"upgradeLevel":0,"areaTypeId":22,"state":1,"isFarmed":false,"readyToFarmTimer":[]},)"
    R"({"id":13,"seed":0,"upgradeLevel":0,"areaTypeId":23,"state":0,"isFarmed":false,"readyToFarmTimer":[]}]},)"
    R"("currentAreaId":11,"hero":{"id":0,"heroTypeId":31}}})";

// Only the first match is replaced, so the piece must be long enough to point at the right place.
// A piece that does not occur makes replace throw std::out_of_range.
std::string PlayedGameWith(std::string_view from, std::string_view to) {
    std::string text(PLAYED_GAME);
    return text.replace(text.find(from), from.size(), to);
}

class SaveTest : public RulesTest {
protected:
    std::string Saved() {
        Get<GameContextService>().SaveGameContext();
        return save.Text;
    }

    int StoredTimers() const { return rules->EntityFactoryLocator.Get<code::TimedEventFactory>()->Count(); }
    WorldMapAreaModel* CurrentArea() const { return Context().WorldMapContext->CurrentArea.Get(); }
};

// The numbers follow from the play below: energy is 5 - 2 = 3, so the restore timer runs 2 periods
// of 10 minutes, or 12000000000 units of 100 nanoseconds. Gold is 100 + 10 * 3 = 130, as a farm at
// upgrade level 2 pays three times its loot.
TEST_F(SaveTest, APlayedGameIsWrittenInTheFixedFormatAndReadBackWhole) {
    beach.settings.FarmLoot = {{&gold, 10}};
    beach.settings.FarmDelay.minutes = 5;
    beach.settings.MaxUpgradeLevel = 2;
    beach.settings.ConquerCost = {{&gold, 0}};
    Launch();
    EXPECT_EQ(Context().PlayerContext->Locale, "de");
    Get<WorldMapService>().StartWorldMap();
    auto& areas = Get<WorldMapAreaService>();
    areas.ExploreArea(Area(beach));
    areas.MoveHeroToArea(Area(beach));
    Get<EnergyManagementService>().StartRaid(&beach.type);
    areas.UpdateAreaSeed(*Area(beach).Entity);
    areas.ConquerArea(Area(beach));
    areas.UpgradeArea(Area(beach));
    areas.UpgradeArea(Area(beach));
    areas.FarmArea(Area(beach));
    Context().WorldMapContext->Hero->Entity->HeroType = &warrior;
    Context().PlayerContext->Locale = "ja";
    audio.Volume()->SoundOn = false;
    Wait(Minutes(1));
    EXPECT_EQ(Saved(), PLAYED_GAME);

    save.NewGames = 0;
    // The clock resumes where the wait ended, so no time passes between the two games and
    // timeElapsed must stay at one minute.
    Launch(START + Minutes(1));
    EXPECT_EQ(Saved(), PLAYED_GAME);
    EXPECT_EQ(save.Rejections, 0);
    EXPECT_EQ(save.NewGames, 0);
}

TEST_F(SaveTest, ASaveThatMakesNoSenseIsSetAsideAndLeavesNoTrace) {
    Launch();
    const std::string newGame = Saved();
    save.NewGames = 0;
    // Each row spoils one thing: an item, area or timer id used twice, a negative level or
    // duration, a duration whose end passes the range of a signed 64-bit number
    // (621355968000000000 + 9000000000000000000), or a period of a single unit.
    const std::pair<const char*, const char*> damages[] = {
        {R"("k":2)", R"("k":1)"},
        {R"("id":13)", R"("id":11)"},
        {R"("id":1,"startTime")", R"("id":0,"startTime")"},
        {R"("upgradeLevel":2)", R"("upgradeLevel":-1)"},
        {R"("duration":3000000000)", R"("duration":-1)"},
        {R"("duration":12000000000)", R"("duration":9000000000000000000)"},
        {R"("period":6000000000)", R"("period":1)"},
    };
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        save.Text = PlayedGameWith(from, to);
        Launch();
        // The counters are read and cleared in one step, so that each row is judged alone.
        EXPECT_EQ(std::exchange(save.Rejections, 0), 1);
        // Saved at once, so that a save which appears where none was stops the start before any play.
        EXPECT_EQ(std::exchange(save.NewGames, 0), 1);
        EXPECT_EQ(StoredTimers(), 0);
        EXPECT_EQ(Saved(), newGame);
    }
}

TEST_F(SaveTest, WhatThisBuildLacksIsLeftOutAndTheRestLoads) {
    // As a save of a build with one more item, area or hero would hold them.
    const std::tuple<const char*, const char*, const char*> unknowns[] = {
        {R"("gameItems":[)", R"("gameItems":[{"k":99,"v":1},)", "game items 99"},
        {R"({"k":6,"v":1})", R"({"k":6,"v":1},{"k":98,"v":2},{"k":99,"v":3})", "game items 98, 99"},
        {R"("areaTypeId":23)", R"("areaTypeId":99)", "area types 99"},
        {R"("heroTypeId":31)", R"("heroTypeId":99)", "hero types 99"},
    };
    // The third value is the report expected from the save service, where several missing ids of
    // one kind share a single entry.
    for (const auto& [from, to, leftOut] : unknowns) {
        SCOPED_TRACE(to);
        save.Text = PlayedGameWith(from, to);
        Launch();
        EXPECT_EQ(save.Rejections, 0);
        EXPECT_THAT(std::exchange(save.LeftOut, {}), ElementsAre(leftOut));
        EXPECT_EQ(Amount(gold), 130);
        EXPECT_EQ(Area(beach).Entity->UpgradeLevel, 2);
        // An unknown hero type falls back to the scout given to InitGameContext, while the other
        // rows keep the saved warrior.
        EXPECT_EQ(Context().WorldMapContext->Hero->Entity->HeroType,
                  std::string_view(leftOut).starts_with("hero") ? &scout : &warrior);
    }
    save.Text = PLAYED_GAME;
    Launch();
    EXPECT_THAT(save.LeftOut, IsEmpty());
}

TEST_F(SaveTest, EveryAmountLoadsAsItWasSaved) {
    for (const int amount : {-5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0}) {
        save.Text = PlayedGameWith(R"("k":2,"v":130)", fmt::format(R"("k":2,"v":{})", amount));
        Launch();
        EXPECT_EQ(Amount(gold), amount);
    }
}

// Load itself throws here, before the rules are asked. A renamed key counts as a missing section,
// and 4 is a state the format does not know.
TEST_F(SaveTest, ASaveWithoutASectionOrWithAnUnknownStateIsNotEvenRead) {
    for (const auto& text : {std::string("{}"), PlayedGameWith("gameItems", "x"), PlayedGameWith("areas", "x"),
                             PlayedGameWith(R"("state":3)", R"("state":4)")}) {
        save.Text = text;
        EXPECT_THROW(save.Load(), core::DataError) << text;
    }
}

TEST_F(SaveTest, AnOldSaveTakesTheAreasAndTheOrderOfTheNewMap) {
    WorldMapArea cove(40);
    // The cove shares the forest's type, and the beach lists that type as a neighbour, so the
    // conquered beach makes the cove visible.
    cove.AreaType = &forest.type;
    map.Areas = {&cove, &beach.area, &camp.area};
    save.Text = PLAYED_GAME;
    Launch();

    std::vector<code::EntityId> ids;
    for (const auto& area : Context().WorldMapContext->WorldMap->Entity->Areas) {
        ids.push_back(area->Id);
    }
    EXPECT_THAT(ids, ElementsAre(40, 11, 10));
    EXPECT_EQ(Get<WorldMapAreaService>().Get(40)->State, WorldMapAreaState::VISIBLE) << "next to the conquered beach";
    EXPECT_EQ(Area(beach).Entity->UpgradeLevel, 2);
    EXPECT_EQ(CurrentArea(), &Area(beach));
}

// A saved area must match by id and by type. Area 11 was saved with type 21 and is now authored
// with 23, so its level, its timer and the hero's place in it are dropped, while the items and the
// energy timer stay.
TEST_F(SaveTest, AnAreaThatChangedItsTypeStartsAfresh) {
    beach.area.AreaType = &peak.type;
    save.Text = PLAYED_GAME;
    Launch();
    EXPECT_EQ(Area(beach).Entity->AreaType, &peak.type);
    EXPECT_EQ(Area(beach).Entity->UpgradeLevel, 0);
    EXPECT_EQ(StoredTimers(), 1) << "the farm timer went with the old area";
    EXPECT_EQ(CurrentArea(), &Area(camp));
    EXPECT_EQ(Amount(gold), 130);
}

TEST_F(SaveTest, AHeroWhoseAreaIsGoneReturnsToTheStart) {
    std::erase(map.Areas, &beach.area);
    // The first row replaces the text by itself: id 11 is in the save but no longer on the map. Id
    // 99 is in neither.
    for (const auto* current : {R"("currentAreaId":11)", R"("currentAreaId":99)"}) {
        save.Text = PlayedGameWith(R"("currentAreaId":11)", current);
        Launch();
        EXPECT_EQ(CurrentArea(), &Area(camp)) << current;
    }
}

TEST_F(SaveTest, ANewGameStartsFromTheAuthoredItemsWithNoOldTimer) {
    Launch();
    const std::string newGame = Saved();
    Get<EnergyManagementService>().StartRaid(&camp.type);
    Get<PlayerProfileService>().StartEnergyForAdsTimer(Minutes(1));
    Get<WorldMapAreaService>().FarmArea(Area(camp));

    // The same authored profile and map are passed again, so the texts match only if play has left
    // those objects as they were.
    Get<GameContextService>().InitDefaultGameContext(profile, map, scout);
    EXPECT_THAT(Get<code::TimedEventService>().ModelFactory->GetAll(), IsEmpty());
    EXPECT_EQ(Saved(), newGame);
}

} // namespace
} // namespace tarnwick::vyk
