/*
 * Follows the player through the screens around a raid: the win and fail screens, the menu, the
 * progress panel, the info screen, the turn buttons and the ads. RaidHands plays the raid itself,
 * to a win by default or to a defeat through SeekDefeat, and the tests then tap buttons and
 * compare the texts on show with the events sent and with the player's gold and energy. Buttons
 * that must work once are tapped several times over, and a few seconds are then run so that a
 * second effect would show. Amounts that must last are read after the game has been killed and
 * launched again.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/sdk/LocalSdks.h"
#include "raid/figure/HeroView.h"
#include "rules/actor/ActorType.h"
#include "rules/actor/HeroModel.h"
#include "rules/actor/HpOperations.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/raid/RaidModel.h"
#include "rules/section/SectionModel.h"
#include "rules/worldmap/WorldMapArea.h"
#include "shell/config/ItemAssets.h"
#include "shell/ui/i18n/Translate.h"
#include "support/game/GameTest.h"
#include "support/raid/RaidHands.h"
#include "support/raid/ScreenAreas.h"
#include "support/raid/ScriptedRaid.h"

#include <set>

namespace tarnwick::test {
namespace {

using engine::AnalyticsParameter;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

/// Follows the tower's path until it has some loot and a room in reach that beats the hero, and goes for that.
std::optional<RaidMove> SeekDefeat(const code::SimpleLocator& locator) {
    // The loot is tested first: it shows that the hero has already fought in this tower, so his
    // section can be read, and it gives a later reset something to take back.
    const vyk::RaidDataContext& raid = RaidHands::Raid();
    for (const auto& section : RaidHands::ActiveTower().Sections) {
        const auto& actors = section->RoomAt(raid.ActiveColumn).Actors;
        // The first actor alone decides, and a result of exactly 0 counts as a defeat too. The
        // test for an empty room has to come before it.
        if (!raid.CurrentTowerLoot.IsEmpty() && section != raid.HeroSection->Entity && !actors.empty() &&
            actors[0]->ActorState != vyk::ActorState::DEFEATED &&
            actors[0]->ActorType->Operation->Do(*raid.Hero->Entity, *actors[0]) <= 0) {
            return RaidMove{.kind = RaidMove::Kind::DROP, .row = section->Row};
        }
    }
    // With no such room in reach yet, the hero goes on as if to win; a raid that never offers one
    // ends in a win, which Lose reports as a failure.
    return FollowThePath(locator);
}

class RaidScreensTest : public GameTest {
protected:
    /// By way of the consent step, without which there are no ads.
    void Open(std::string_view areaType, int seed) {
        PassTutorials();
        Start();
        hands.Open(areaType, seed);
    }

    /// A beach raid on a small phone, with the local ads, to which the player has consented.
    void OpenWithLocalAds() {
        // Installed before Open starts the game, while the consent dialog is asked for afterwards,
        // when there is a running game to show it.
        const auto sdks = platform::InstallLocalSdks(device);
        device.SetScreenSize({360, 640});
        Open("BeachArea", 0);
        sdks.ads.ShowConsentFlowForExistingUser();
        Tap("ConsentDialog/Accept");
    }

    /// Taps the button again and again while the ad, or the curtain, is coming.
    void Hammer(std::string_view button) {
        const Object target = WaitFor(button);
        Tap(target);
        // Keeps the place and not the button, because the first tap may take the button away. The
        // three further taps land on whatever is there by then.
        const engine::Vec2 point = target->Position();
        for (int taps = 0; taps < 3; ++taps) {
            TapAt(point);
        }
    }

    void WaitForRaidNumber(int count) {
        // Counts the starts since the launch, the first raid's included, so 2 stands for the raid
        // after the one that the test opened.
        WaitUntil([&] { return std::ssize(Events("level_start")) == count; }, "the raid's start");
        WaitUntilIdle();
    }

    void Lose() {
        // Play gives true for a win. A failure here leaves only this helper, and the calling test
        // runs on.
        ASSERT_FALSE(hands.Play(SeekDefeat));
        WaitFor("FailScreen");
    }

    // Reads what was stored, not what the old session held in memory. It ends the raid, so it
    // belongs last in a test, and a plain Amount after it also reads the relaunched game.
    int SavedAmount(std::string_view item) {
        Kill();
        Launch();
        return Amount(item);
    }

    /// Empty while it shows only its coin.
    static std::string LootCounterShows() { return Find("LootCounter/Amount") ? TextOf("LootCounter/Amount") : ""; }

    static float HeightOf(std::string_view path) { return Find(path)->Position().y; }
    static std::string SpriteOf(const Object& object) {
        return object->GetComponent<engine::Image>()->GetSprite()->name;
    }

    RaidHands hands{*this};
};

TEST_F(RaidScreensTest, AWinPaysItsLootTriplesTheGoldOnceAndLeadsToTheNextRaid) {
    Open("BeachArea", 0);
    const int gold = Amount("Gold");
    const int energy = Amount("Energy");
    ASSERT_TRUE(hands.Play());
    WaitFor("WinScreen/NextRaid");

    const int loot = std::stoi(TextOf("WinScreen/Loot"));
    // The loot is in the player's purse as soon as the screen shows, before he chooses any button.
    EXPECT_EQ(Amount("Gold"), gold + loot);
    EXPECT_EQ(TextOf("RaidCount"), "1/8");
    EXPECT_FLOAT_EQ(Find("Series")->GetComponent<engine::Slider>()->Value(), 1.0F / 8);
    EXPECT_FALSE(ads->bannerVisible);

    // Held from before the taps, because the button is gone from the screen by the time it is
    // clicked directly below.
    const auto offer = Find("ExtraLoot")->GetComponent<engine::Button>();
    Hammer("ExtraLoot");
    WaitFor("ExtraLootText");
    offer->Clicked(); // As if one more tap had slipped past the ad.
    RunSeconds(5);
    // The offer adds twice the loot to what is already paid: a loot of 10 shows +20 here and 30 as
    // the new total.
    EXPECT_EQ(TextOf("ExtraLootText"), "+" + std::to_string(2 * loot) + " <sprite name=\"coin\">");
    EXPECT_EQ(TextOf("WinScreen/Loot"), std::to_string(3 * loot));
    EXPECT_FALSE(Find("ExtraLoot"));

    Hammer("NextRaid");
    WaitForRaidNumber(2);
    // Leaves time for a third raid to start, if one of the extra taps had been taken for another
    // order.
    RunSeconds(5);
    ASSERT_THAT(Events("level_start"), SizeIs(2));
    EXPECT_THAT(Events("level_start")[1].parameters, Contains(AnalyticsParameter{"level", 1}));
    ASSERT_THAT(Events("level_finish"), SizeIs(1));
    EXPECT_THAT(Events("level_finish")[0].parameters, Contains(AnalyticsParameter{"level", 0}));
    EXPECT_EQ(SavedAmount("Gold"), gold + 3 * loot);
    // Compared in the relaunched game: a won raid gives back or costs no energy on balance.
    EXPECT_EQ(Amount("Energy"), energy);
}

TEST_F(RaidScreensTest, TheWinShowsNoMoreThanTheRoomOnAWideScreen) {
    Open("BeachArea", 0);
    ASSERT_TRUE(hands.Play());
    WaitFor("WinScreen/NextRaid");
    const auto widthSeen = [&](engine::Vec2 screen) {
        device.SetScreenSize(screen);
        const auto camera = engine::Camera::Main();
        EXPECT_EQ(camera->Object().Name, "HeroCamera");
        // The camera's parent gives the distance at which to measure, since the width in view
        // grows with depth.
        const float depth = camera->WorldToScreen(camera->Object().Parent()->Position()).z;
        return glm::distance(camera->ScreenToWorld({0, screen.y / 2}, depth),
                             camera->ScreenToWorld({screen.x, screen.y / 2}, depth));
    };
    // On a phone of 9:16 the room's walls stand at the sides of the picture.
    const float onAPhone = widthSeen({540, 960});
    for (const engine::Vec2 screen : {engine::Vec2(768, 1024), engine::Vec2(900, 1200), engine::Vec2(1200, 1200)}) {
        // The tolerance of a thousandth takes up rounding only.
        EXPECT_LE(widthSeen(screen), onAPhone * 1.001F) << screen.x << "x" << screen.y;
    }
}

TEST_F(RaidScreensTest, TheLastRaidOfAnAreaOffersNoNextOne) {
    Open("BeachArea", 7);
    // Brings the area's progress into line with the raid that is played: seeds run from 0 to 7, so
    // this one makes the count 8/8.
    Service<vyk::GameContext>().RaidGenerationContext->RaidWorldMapArea->Seed = 7;
    ASSERT_TRUE(hands.Play());
    WaitFor("WinScreen/ToMap");

    EXPECT_EQ(TextOf("RaidCount"), "8/8");
    EXPECT_EQ(SpriteOf(Find("Series/Fill")), "ui/bar_fill_gold");
    EXPECT_FALSE(Find("NextRaid"));
}

TEST_F(RaidScreensTest, ADefeatOnceTheAreasSeriesIsWonOffersNoNextRaid) {
    Open("BeachArea", 7);
    // One past the last seed, which stands for a series already won although raid 7 is being
    // played again.
    Service<vyk::GameContext>().RaidGenerationContext->RaidWorldMapArea->Seed = 8;
    Lose();
    WaitFor("FailScreen/ToMap");
    EXPECT_FALSE(Find("NextRaid"));
}

TEST_F(RaidScreensTest, ReturningDuringTheWinningFightKeepsTheLootAndOpensNoScreen) {
    Open("BeachArea", 0);
    const int gold = Amount("Gold");
    // Stops when there is no further move, without waiting for the animations, so the button is
    // pressed while the last fight is still on show.
    while (hands.Move()) {
    }
    ASSERT_THAT(Events("level_finish"), SizeIs(1));

    Hammer("MapButton");
    // Also ends on the win screen, so that an unwanted one fails the next check at once instead of
    // running out the wait.
    WaitUntil([] { return Find("WinScreen") || App().CurrentScene() == "WorldMap"; }, "the map");

    EXPECT_FALSE(Find("WinScreen"));
    EXPECT_THAT(Events("level_cancel"), SizeIs(1));
    EXPECT_GT(SavedAmount("Gold"), gold);
}

TEST_F(RaidScreensTest, ADefeatCostsEnergyAndATowerResetLetsTheHeroWin) {
    Open("BeachArea", 0);
    const int gold = Amount("Gold");
    const int energy = Amount("Energy");
    Lose();
    EXPECT_THAT(Events("user_defeat"), SizeIs(1));
    EXPECT_EQ(Amount("Energy"), energy - 1);
    EXPECT_FALSE(ads->bannerVisible);
    // Both have an entry to read because SeekDefeat loses only with loot from this tower. With 12
    // in all and 5 of it won here, 7 must be left after the reset.
    const int lootOfEarlierTowers =
        RaidHands::Raid().Loot.begin()->second - RaidHands::Raid().CurrentTowerLoot.begin()->second;
    int resets = 0;
    RaidHands::Raid().Raid->TowerReset.Subscribe(&RaidHands::Raid(), [&] { ++resets; });

    Hammer("ResetTower");
    WaitUntil([] { return !Find("FailScreen"); }, "the fail screen to close");
    RunSeconds(5);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(LootCounterShows(), lootOfEarlierTowers == 0 ? "" : std::to_string(lootOfEarlierTowers));
    EXPECT_TRUE(ads->bannerVisible);

    ASSERT_TRUE(hands.Play());
    WaitFor("WinScreen");
    const int loot = std::stoi(TextOf("WinScreen/Loot"));
    // A reset goes on with the same raid, so it may not report a second start.
    EXPECT_THAT(Events("level_start"), SizeIs(1));
    EXPECT_THAT(Events("level_finish"), SizeIs(1));
    // The tower is played twice but pays once: what the reset took back must not come on top.
    EXPECT_EQ(SavedAmount("Gold"), gold + loot);
    EXPECT_EQ(Amount("Energy"), energy - 1);
}

/// With no gold yet, the counter shows only its coin, both before the first and once a retry has taken all of it back.
TEST_F(RaidScreensTest, TheLootCounterLooksTheSameEmptyAfterARetryAsAtTheStart) {
    StartWithScriptedBeach(*this, 5, {{{Actors{{"Slime", 1}}}, {Actors{{"Ogre", 99}}}}});
    hands.Open("BeachArea", 0);
    EXPECT_EQ(LootCounterShows(), "");
    hands.Drop(0);
    WaitUntilIdle();
    // Proves that the counter had something to lose; otherwise the empty text at the end would say
    // nothing about the retry.
    ASSERT_EQ(LootCounterShows(), "1");
    hands.Drop(1);
    Hammer("ResetTower");
    WaitUntil([] { return !Find("FailScreen"); }, "the fail screen to close");
    RunSeconds(5);
    EXPECT_EQ(LootCounterShows(), "");
}

TEST_F(RaidScreensTest, TheResetSurvivesAnAdThatIsCutShortButIsOfferedOnlyOnceARaid) {
    Open("BeachArea", 0);
    Lose();
    ads->watchedToTheEnd = false;
    Tap("ResetTower");
    RunSeconds(5);
    // The ad was shown but not watched through, so the tower stays lost and the button must still
    // be there to tap again.
    ASSERT_THAT(ads->shownUnits, SizeIs(1));
    ads->watchedToTheEnd = true;
    Tap("ResetTower");
    WaitUntil([] { return !Find("FailScreen"); }, "the fail screen to close");

    Lose();
    EXPECT_FALSE(Find("ResetTower"));
    Tap("FailScreen/NextRaid");
    WaitForRaidNumber(2);
    // After a defeat the next raid is the same level again, where a win moves on to level 1.
    EXPECT_THAT(Events("level_start")[1].parameters, Contains(AnalyticsParameter{"level", 0}));
}

TEST_F(RaidScreensTest, ARestartDropsTheLootAndStartsTheSameRaidOnce) {
    Open("BeachArea", 2);
    const int gold = Amount("Gold");
    // Kept as text, because the first raid's tower does not outlive the restart; equal text shows
    // that the same seed has built the same tower.
    const std::string tower = RaidHands::ActiveTower().ToString();
    ASSERT_TRUE(hands.Move());

    Tap("MenuButton");
    Hammer("Restart");
    WaitForRaidNumber(2);
    RunSeconds(5);

    EXPECT_THAT(Events("level_start"), SizeIs(2));
    ASSERT_THAT(Events("level_restart"), SizeIs(1));
    EXPECT_THAT(Events("level_restart")[0].parameters, Contains(AnalyticsParameter{"level", 2}));
    EXPECT_EQ(RaidHands::ActiveTower().ToString(), tower);
    EXPECT_TRUE(RaidHands::Raid().Loot.IsEmpty());
    // The loot of the abandoned raid was not paid out.
    EXPECT_EQ(SavedAmount("Gold"), gold);
}

TEST_F(RaidScreensTest, WithoutEnergyTheRestartButtonOpensTheShopAndTheMenuFolds) {
    Give("ShopUnlocked");
    Open("BeachArea", 0);
    // Takes exactly what the player has, which leaves him with none.
    Service<vyk::PlayerProfileService>().WithdrawResources({{&Asset<vyk::GameItemSO>("Energy"), Amount("Energy")}});

    Tap("MenuButton");
    Tap("Restart");

    WaitUntil([] { return CanTap("Shop/Close"); }, "the shop");
    EXPECT_THAT(Events("level_restart"), IsEmpty());
    WaitUntil([] { return !Find("Dropdown/Menu"); }, "the menu to fold", 2);

    Tap("Shop/Close");
    Tap("MenuButton");
    Tap("OpenSettings");
    WaitUntil([] { return CanTap("Settings/Close"); }, "the settings");
    WaitUntil([] { return !Find("Dropdown/Menu"); }, "the menu to fold", 2);
}

TEST_F(RaidScreensTest, TheProgressPanelAndTheInfoScreenFollowTheHeroToTheNextTower) {
    Open("HillsArea", 3);
    while (RaidHands::Raid().ActiveTower == 0) {
        ASSERT_TRUE(hands.Move());
    }
    WaitUntilIdle();

    const auto medals = FindAll("Medal");
    ASSERT_EQ(medals.size(), RaidHands::Raid().Raid->Entity->Towers.size());
    EXPECT_EQ(SpriteOf(medals[0]), "ui/round_green");
    EXPECT_EQ(SpriteOf(medals[1]), "ui/round_gold");
    // The bar is full by one part for each tower that is won: with three towers and one of them
    // won, it stands at a third.
    EXPECT_FLOAT_EQ(Find("Progress/Bar")->GetComponent<engine::Image>()->FillAmount * static_cast<float>(medals.size()),
                    1);
    // The hint shows while the finger is held down, so its title is read before the finger is
    // lifted.
    Touch(engine::TouchEvent::Phase::DOWN, medals[1]->Position());
    RunSeconds(1);
    EXPECT_EQ(TextOf("Hint/Title"),
              vyk::Translate("tower.type.title." + std::to_string(RaidHands::ActiveTower().Width)));
    Touch(engine::TouchEvent::Phase::UP, medals[1]->Position());

    // A set, because the screen has one row for each kind, however many actors of that kind the
    // tower holds.
    std::set<std::string> kinds;
    for (const auto& room : RaidHands::ActiveTower().TowerPath) {
        for (const auto& actor : room->Actors) {
            kinds.insert(vyk::Translate(actor->ActorType->Name));
        }
    }
    Tap("InfoButton");
    WaitUntilIdle();
    EXPECT_EQ(FindAll("InfoRow").size(), kinds.size());
    EXPECT_THAT(Texts(), testing::IsSupersetOf(kinds));
    Tap("InfoScreen/Close");
    WaitUntil([] { return CanTap("InfoButton"); }, "the info screen to close");
}

TEST_F(RaidScreensTest, TheInfoScreenListsGuardsThenBlockersThenPickupsThenFoesEachByTier) {
    // The floors mix the kinds and go from weak to strong, so the expected list cannot come from
    // the order of the tower.
    StartWithScriptedBeach(*this, 5,
                           {{{{{"Rat", 1}, {"Sword", 2}}},
                             {{{"Golem", 9}}},
                             {{{"Slime", 1}, {"Guard", 9}}},
                             {{{"Potion", 1}, {"Ogre", 9}}}}});
    hands.Open("BeachArea", 0);
    Tap("InfoButton");
    WaitUntilIdle();
    std::vector<std::string> titles;
    for (const auto& row : FindAll("InfoRow")) {
        titles.push_back(row->Find("Title")->GetComponent<engine::Text>()->GetText());
    }
    std::vector<std::string> expected;
    for (const char* name : {"guard", "ogre", "golem", "potion", "sword", "slime", "rat"}) {
        expected.push_back(vyk::Translate(std::string("actor.") + name + ".name"));
    }
    EXPECT_EQ(titles, expected);
}

TEST_F(RaidScreensTest, TheTurnButtonsStandBesideTheHerosFloorAndTurnIt) {
    Open("DunesArea", 0);
    EXPECT_FALSE(Find("TurnLeft"));
    // Goes on until he is inside a floor of three rooms or more; just after a change of tower he
    // stands in none, and there is nothing for the buttons to turn.
    while (RaidHands::ActiveTower().Width < 3 || !RaidHands::Raid().HeroSection) {
        ASSERT_TRUE(hands.Move());
    }
    WaitUntilIdle();
    const vyk::Section& floor = *RaidHands::Raid().HeroSection->Entity;
    // Within a fiftieth of the screen's height, which is 20 pixels on a screen 1000 high.
    EXPECT_NEAR(HeightOf("TurnLeft"), ToScreen(RaidHands::FloorView(floor.Row).Position()).y,
                device.screen.size.y / 50);

    Tap("TurnLeft");
    WaitUntilIdle();
    EXPECT_EQ(floor.Turns, -1);
    Tap("TurnRight");
    WaitUntilIdle();
    EXPECT_EQ(floor.Turns, 0);
}

TEST_F(RaidScreensTest, TheLevelButtonsStayJustOverTheBannerHoweverOftenItLoads) {
    device.SetScreenSize({540, 1170});
    ads->bannerLayout = {{0, 0}, {540, 70}};
    Open("BeachArea", 0);
    EXPECT_TRUE(ads->bannerVisible);
    // The distance from the top of the banner, 70 pixels high, to the lower edge of the button.
    const auto gap = [] { return engine::RectTransform::Of(*Find("MapButton"))->ScreenRect()->min.y - 70; };
    const float first = gap();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 30);

    // Reports the same banner as loaded once more; the buttons must not be lifted by its height a
    // second time.
    ads->Banner.Loaded("", std::nullopt);
    RunFrames();
    EXPECT_FLOAT_EQ(gap(), first);
}

/// The touch that closes a window is spent on it: the raid's menu, under the ad's close button, stays shut.
TEST_F(RaidScreensTest, ClosingTheRewardedAdOpensNothingUnderItsCloseButton) {
    OpenWithLocalAds();
    Lose();
    Tap("ResetTower");
    WaitFor("FullScreenAd/Close");
    Tap("FullScreenAd/Close");
    WaitUntil([] { return !Find("FullScreenAd"); }, "the ad's end");
    RunSeconds(1);
    EXPECT_FALSE(Find("Dropdown/Menu"));
}

/// A menu left open as the hero falls folds away with the hud, so that it is not found open when the tower is reset.
TEST_F(RaidScreensTest, TheRaidMenuLeftOpenIsFoldedWhenTheHudComesBackAfterADefeat) {
    OpenWithLocalAds();
    Tap("Dropdown/MenuButton");
    WaitFor("Dropdown/Menu");
    Lose();
    Tap("ResetTower");
    WaitFor("FullScreenAd/Close");
    // The tower is reset only for an ad that was watched, so it runs on for a while before it is
    // closed, and the hud then comes back.
    RunSeconds(6);
    Tap("FullScreenAd/Close");
    WaitFor("Dropdown/MenuButton");
    WaitUntilIdle();
    EXPECT_FALSE(Find("Dropdown/Menu"));
}

class ResultScreenShapeTest : public RaidScreensTest, public testing::WithParamInterface<engine::Vec2> {};

/// The room where the hero falls keeps its other figures, the tallest of all, each with its number; no picture or text
/// of the screen may hide one, nor the hero himself. Whether the hero falls on the top floor, or at the bottom under a
/// floor that still has its enemy, the close-up shows the numbers of his room only.
TEST_P(ResultScreenShapeTest, TheDefeatScreenLeavesEveryNumberOfTheRoomInSight) {
    const Actors tall{{"Dragon", 120}, {"Yeti", 416}, {"Ogre", 300}};
    const struct {
        Floors tower;
        // The rows to drop into, in order; the last is where he falls. In the second tower he goes
        // from floor 2 straight to floor 0, past the slime that is left on floor 1.
        std::vector<int> drops;
    } falls[] = {
        {{{Actors{{"Rat", 1}}}, {tall}}, {0, 1}},
        {{{tall}, {Actors{{"Slime", 2}}}, {Actors{{"Rat", 1}}}}, {2, 0}},
    };
    for (const auto& [tower, drops] : falls) {
        SCOPED_TRACE(fmt::format("the hero falls on floor {}", drops.back()));
        device.SetScreenSize(GetParam());
        StartWithScriptedBeach(*this, 5, {tower}, "raid/Citadel");
        hands.Open("BeachArea", 0);
        for (const int row : drops) {
            hands.Drop(row);
        }
        WaitFor("FailScreen/ToMap");
        RunSeconds(1);
        // Three is the number of figures in the tall room, so in the second tower the slime
        // overhead must show no number.
        ASSERT_THAT(ShownNumberTexts(), SizeIs(3));
        EXPECT_THAT(NumbersUnderTheInterface(), IsEmpty());
        const auto footer = engine::RectTransform::Of(*Find("FailScreen/Footer"))->ScreenRect();
        // A point 1.1 above the hero's feet has to be higher on the screen than the top edge of
        // the footer.
        EXPECT_GT(ToScreen(FindComponent<vyk::HeroView>()->Object().ToWorld({0, 1.1F, 0})).y, footer->max.y);
        // The next fall, with its own script, starts from a fresh launch.
        Kill();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultScreenShapeTest,
                         testing::Values(engine::Vec2(360, 640), engine::Vec2(540, 1170), engine::Vec2(768, 1024),
                                         engine::Vec2(1080, 2340)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

} // namespace
} // namespace tarnwick::test
