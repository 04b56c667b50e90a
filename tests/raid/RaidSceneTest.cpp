/*
 * Plays raids through the running scene and checks that what stands on the screen agrees with what
 * the rules hold. A raid is opened either by area and seed or from floors written out in the test;
 * RaidHands then drops, turns and circles, and the views follow the rules' model through a queue
 * of animations. Most comparisons therefore wait for input or for an idle scene first, while the
 * cases that hold a finger down or leave in the middle of a fight act before the queue has run
 * out. The helpers look the raid up in the running game on each call, so one must be open when
 * they are used.
 */
#include "engine/camera/Camera.h"
#include "engine/render/ModelRoot.h"
#include "framework/animation/AnimationSequencer.h"
#include "raid/scene/RaidInterfaces.h"
#include "raid/tower/RoomView.h"
#include "raid/tower/TowerView.h"
#include "rules/actor/HeroModel.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "rules/raid/RaidModel.h"
#include "rules/room/RoomModel.h"
#include "rules/section/SectionService.h"
#include "rules/tower/TowerModel.h"
#include "shell/config/DataBounds.h"
#include "shell/config/WorldMapAssets.h"
#include "shell/view/ObjectOf.h"
#include "support/game/GameTest.h"
#include "support/raid/RaidHands.h"
#include "support/raid/ScreenAreas.h"
#include "support/raid/ScriptedRaid.h"

#include <nlohmann/json.hpp>

namespace tarnwick::test {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Base of the parameterised fixtures below as well. It stores nothing about the raid itself, so
// its helpers give current answers after a reset, a change of tower or a newly opened raid.
class RaidSceneTest : public GameTest {
protected:
    /// Opens the beach with a raid of this one tower.
    void OpenScripted(int heroHP, const Floors& floors) {
        // The extra braces make a list of one tower. The script must be in place before the beach
        // is opened; tests that need two towers make the same two calls themselves.
        StartWithScriptedBeach(*this, heroHP, {floors});
        hands.Open("BeachArea", 0);
    }

    static vyk::IRaidSceneController& Scene() { return *FindComponent<vyk::IRaidSceneController>(); }
    /// The room that the hero stands in; empty when he stands in none.
    static core::Handle<vyk::RoomView> HeroRoom() { return RaidHands::Hero().GetComponentInParents<vyk::RoomView>(); }
    static int HeroHP() { return RaidHands::Raid().Hero->Entity->HP; }
    // Needs the hero in a room. HeroRoom is empty while he stands before a tower, and there is no
    // row to read then.
    static int HeroRow() { return RaidHands::Raid().HeroRoom->Entity->Row; }

    // Counts on the game's clock from this call, not from the last drop, so it has to follow
    // directly on the move that it times. Some tests ignore the result and use it purely as a
    // wait.
    float SecondsUntilInput() {
        const double start = engine::Engine::Current().Time.Time;
        WaitUntil([] { return Scene().PlayerInputController().IsInputEnabled(); }, "input");
        return static_cast<float>(engine::Engine::Current().Time.Time - start);
    }

    /// The floors that stand do so without gaps, each with the rules' room in line with the hero's, and the hero is in
    /// his own with his true number. Gives the count of collapsed floors.
    int ExpectViewsToMatchTheRules() {
        // The views trail the rules for as long as animations are queued, so the two can be
        // compared only once the scene is idle.
        WaitUntilIdle();
        const vyk::Tower& tower = RaidHands::ActiveTower();
        // Measured from the parent of the lowest floor and not from the floor itself, which may
        // have collapsed.
        const float groundLevel = RaidHands::FloorView(0).Parent()->Position().y + 0.35F;
        int standing = 0;
        for (int row = 0; row < tower.Height; ++row) {
            SCOPED_TRACE(fmt::format("row {}", row));
            const bool stands = !Service<vyk::SectionService>().ModelOf(tower.SectionAt(row))->IsCollapsed;
            EXPECT_EQ(RaidHands::FloorView(row).IsActiveInHierarchy(), stands);
            if (stands) {
                // Counts standing floors, not rows, so a collapsed floor must leave no gap. With
                // row 1 of four collapsed, rows 0, 2 and 3 belong 1.2, 3.6 and 6.0 above the
                // ground, and the method returns 1.
                const float level = groundLevel + 2.4F * (static_cast<float>(standing++) + 0.5F);
                EXPECT_NEAR(RaidHands::FloorView(row).Position().y, level, 0.01F);
                // Catches a floor whose view has turned by another number of rooms than the rules
                // say: on a floor of five rooms, one room too many puts the angle at 72 degrees.
                EXPECT_LT(engine::AngleBetween(RaidHands::RoomViewInColumn(row).Forward(), RaidHands::Hero().Forward()),
                          1);
            }
        }
        if (RaidHands::Raid().HeroRoom) {
            EXPECT_EQ(&HeroRoom()->Object(), &RaidHands::RoomViewInColumn(HeroRow()));
            EXPECT_TRUE(RaidHands::FloorView(HeroRow()).Find("Highlight")->IsActiveSelf());
        }
        // The check above finds the hero's own floor lit; this one adds that no second floor has
        // stayed lit behind him.
        EXPECT_THAT(FindAll("Highlight"), SizeIs(RaidHands::Raid().HeroRoom ? 1 : 0));
        EXPECT_EQ(RaidHands::Hero().Find("Number")->GetComponent<engine::Text>()->GetText(), std::to_string(HeroHP()));
        return tower.Height - standing;
    }

    static void ExpectBadgesApart(float leastHeight) {
        const auto badges = ShownBadges();
        ASSERT_THAT(badges, testing::Not(IsEmpty()));
        for (std::size_t first = 0; first < badges.size(); ++first) {
            EXPECT_GE(badges[first].pixels.Size().y, leastHeight);
            // Takes each pair once: three badges are compared as 1 with 0, 2 with 0 and 2 with 1.
            for (std::size_t second = 0; second < first; ++second) {
                const Vec2 shared = Shared(badges[first].pixels, badges[second].pixels);
                // Two rectangles overlap only when they share both width and height, hence the
                // smaller of the two. Badges one above the other may share 30 pixels of width, as
                // long as they share less than one of height.
                EXPECT_LT(std::min(shared.x, shared.y), 1) << "badges " << first << " and " << second;
            }
        }
    }

    RaidHands hands{*this};
};

TEST_F(RaidSceneTest, GeneratedRaidIsWonWithTheViewsAlwaysMatchingTheRules) {
    hands.Open("HillsArea", 3);
    const int goldBefore = Amount("Gold");
    int mostCollapsed = 0;
    int turns = 0;
    // A move is made in the loop's condition, so the body checks the views after every move but
    // the one that completes the raid.
    for (int moves = 1; hands.Move() && !RaidHands::Raid().Raid->IsCompleted; ++moves) {
        mostCollapsed = std::max(mostCollapsed, ExpectViewsToMatchTheRules());
        // Counts the checks made with the hero away from column 0, not the turns themselves; one
        // is enough to prove that the raid needed turning.
        turns += RaidHands::Raid().ActiveColumn != 0 ? 1 : 0;
        if (moves % 3 == 0) {
            // Swings the camera to and fro, by -20 after move 3 and 20 after move 6, so that the
            // views are also compared from the side.
            hands.Circle(moves % 2 == 0 ? 20 : -20);
        }
    }

    ASSERT_TRUE(RaidHands::Raid().Raid->IsCompleted);
    // These two guard the test itself: a raid without a collapse or a turn would pass the
    // comparisons without trying the hard cases.
    EXPECT_GT(mostCollapsed, 0);
    EXPECT_GT(turns, 0);
    EXPECT_GT(Amount("Gold"), goldBefore);
    EXPECT_THAT(Events("level_start"), SizeIs(1));
    EXPECT_THAT(Events("level_finish"), SizeIs(1));
    // Adds up the actors in the rooms on each tower's path, since winning the raid must report
    // each of them defeated exactly once.
    std::size_t actors = 0;
    for (const auto& tower : RaidHands::Raid().Raid->Entity->Towers) {
        for (const auto& room : tower->TowerPath) {
            actors += room->Actors.size();
        }
    }
    EXPECT_THAT(Events("enemy_defeat"), SizeIs(actors));

    WaitUntilIdle();
    EXPECT_EQ(engine::Camera::Main()->Name(), "HeroCamera");
}

// Counts every fight, turn and change of tower, but not a moment of thought.
TEST_F(RaidSceneTest, EveryRaidOfTheFirstTwoAreasIsPlayedInUnderAMinute) {
    constexpr double MOST_SECONDS = 60;
    for (const char* area : {"BeachArea", "HillsArea"}) {
        // The number of raids starts at 1 so that the first pass can open the area, and is then
        // read from its settings. A MaxSeed of 8 gives seeds 0 to 7.
        for (int seed = 0, raids = 1; seed < raids; ++seed) {
            hands.Open(area, seed);
            raids = Asset<vyk::WorldMapAreaTypeSO>(area).Settings->MaxSeed;
            // Read after the raid is open, so loading does not count towards the minute.
            const double start = engine::Engine::Current().Time.Time;
            ASSERT_TRUE(hands.Play()) << area << ", seed " << seed;
            EXPECT_LT(engine::Engine::Current().Time.Time - start, MOST_SECONDS) << area << ", seed " << seed;
        }
    }
}

TEST_F(RaidSceneTest, EachTowerAndFloorIsBuiltInItsAreasStyleWithARoofOnTheTopFloorOnly) {
    // Without templates of its own, the hills are built in the default style.
    auto factories = nlohmann::json::parse(device.ReadAsset("templates/app/RaidViewFactories.json").value());
    for (auto* rows : {&factories["components"]["TowerViewFactory"]["towerTemplatesByAreaType"],
                       &factories["components"]["SectionViewFactory"]["sectionTemplatesByAreaType"]}) {
        // Each list must have a row for the hills, because the iterator found here is erased
        // without a check against the end.
        rows->erase(std::ranges::find(*rows, "HillsArea", [](const auto& row) { return row["k"]; }));
    }
    // Puts the edited templates in place of the file's own, and so has to come before the first
    // area is opened.
    device.extraAssets["templates/app/RaidViewFactories.json"] = factories.dump();

    for (const auto& [area, style] : {std::pair("BeachArea", "beach"), {"HillsArea", "harbour"}}) {
        SCOPED_TRACE(area);
        hands.Open(area, 3);
        // Gives null for an object without a model, so that such an object fails the comparison.
        const auto modelIn = [](const engine::SceneObject& object) {
            const auto root = object.GetComponent<engine::ModelRoot>();
            return root ? root->Source : nullptr;
        };
        // Models are compared by address: the same name must give the same loaded model. Style
        // beach and part floor3 make "towers/beach_floor3".
        const auto model = [&](const std::string& part) {
            return &engine::Engine::Current().Assets.GetModel(fmt::format("towers/{}_{}", style, part));
        };
        const auto& raid = *Service<vyk::GameContext>().RaidUserInputContext->Raid.Value();
        const auto& towers = RaidHands::Raid().Raid->Entity->Towers;
        // Fatal, like the check of the floors below, because the views are indexed by the rules'
        // counts from here on.
        ASSERT_EQ(raid.TowerViews.size(), towers.size());
        for (std::size_t index = 0; index < towers.size(); ++index) {
            const vyk::Tower& tower = *towers[index];
            const auto& towerView = raid.TowerViews[index];
            EXPECT_EQ(modelIn(*vyk::ObjectOf(towerView).Find("Ground")), model("ground"));
            ASSERT_EQ(std::ssize(towerView->SectionViews), tower.Height);
            for (int row = 0; row < tower.Height; ++row) {
                SCOPED_TRACE(fmt::format("tower {}, row {}", index, row));
                const auto& floor = towerView->SectionViews[row];
                const std::size_t rooms = tower.SectionAt(row).Rooms.size();
                EXPECT_EQ(modelIn(vyk::ObjectOf(floor)), model(fmt::format("floor{}", rooms)));
                ASSERT_EQ(static_cast<bool>(floor->Roof), row == tower.Height - 1);
                if (floor->Roof) {
                    EXPECT_EQ(modelIn(*vyk::ObjectOf(floor->Roof).Find("Roof1")), model("roof1"));
                }
            }
        }
    }
}

TEST_F(RaidSceneTest, PlainFightIsBriskAndTheHeroReachesEveryActor) {
    OpenScripted(5, {{{{"Slime", 1}}}, {{{"Slime", 2}, {"Potion", 3}, {"Rat", 4}}}, {{{"Rat", 5}}}, {{{"Rat", 6}}}});
    hands.Drop(0);
    WaitUntilIdle();
    hands.Drop(2);
    EXPECT_LT(SecondsUntilInput(), 1.6F);
    EXPECT_THAT(device.audio.played,
                testing::IsSupersetOf({HasSubstr("move_in"), HasSubstr("attack"), HasSubstr("defeat")}));

    // The rat is the last of three actors in this room, so the hero has to pass the slime and the
    // potion to get to it.
    hands.Drop(1);
    const auto rat = RaidHands::RoomViewInColumn(1).Find("Rat");
    // Copied before the fight goes on, so that the hero is measured against where the rat stood
    // and not against where a blow may have moved it.
    const Vec3 place = rat->Position();
    WaitUntil([&] { return !rat->Find("Number")->IsActiveSelf(); }, "the last blow");
    EXPECT_LT(glm::distance(RaidHands::Hero().Position(), place), 1);
    ExpectViewsToMatchTheRules();
}

// From the blow that clears a tower, the fight ends, the hero cheers, the progress panel marks both towers, and the
// camera turns back and flies over: 5.1 s of items, each with the sequencer's three steps. Nothing more may hold the
// player.
TEST_F(RaidSceneTest, TheNextTowerIsInPlayOnceTheQueueOfTheChangeHasPlayed) {
    const Floors slime{{{{"Slime", 1}}}};
    StartWithScriptedBeach(*this, 5, {slime, slime});
    hands.Open("BeachArea", 0);
    hands.Drop(0);
    // Leaves one second over the 5.1 of the items for the sequencer's own steps.
    EXPECT_LT(SecondsUntilInput(), 6.1F);
    EXPECT_EQ(RaidHands::Raid().ActiveTower, 1);
}

// A lone enemy stands in the middle of its room, and the hero steps up to it, in front of the furniture of an odd
// floor.
TEST_F(RaidSceneTest, TheVictoryCloseUpShowsNoBarrelRoundTheHerosLegs) {
    OpenScripted(5, Floors(2, {{{"Slime", 1}}}));
    hands.Drop(0);
    hands.Drop(1);
    WaitUntilIdle();
    // The span is compared with a position along the room's width, and its y is the end nearer to
    // the hero, who must stand more than half a unit past it.
    const auto props = HeroRoom()->FloorPropsSpan();
    ASSERT_TRUE(props);
    EXPECT_GT(RaidHands::Hero().LocalPosition().x - props->y, 0.5F);
}

// The ogre on floor 1 bars the way to floor 3, while the guard on floor 2 refuses only his own
// floor: once the ogre is beaten, the hero gets to floor 3 past the guard.
TEST_F(RaidSceneTest, BlockerAndGuardRefuseAMoveAndShowWhy) {
    OpenScripted(5, {{{{"Slime", 1}}}, {{{"Ogre", 2}}}, {{{"Guard", 99}}}, {{{"Slime", 1}}}});
    hands.Drop(0);
    for (const auto& [row, marker] : {std::pair{3, "Ogre/BlockMarker"}, {2, "Guard/BlockMarker"}}) {
        hands.Drop(row);
        WaitFor(marker);
        EXPECT_THAT(FindAll("Bars"), SizeIs(row == 3 ? 2 : 0));
        ExpectViewsToMatchTheRules();
        EXPECT_EQ(HeroRow(), 0);
        // The comparison above has waited for the scene to be idle, so the marker and the bars
        // must have gone by themselves.
        EXPECT_FALSE(Find(marker) || Find("Bars"));
    }

    hands.Drop(1);
    hands.Drop(3);
    EXPECT_EQ(HeroRow(), 3);
}

TEST_F(RaidSceneTest, TapFromBehindAndUprightSwipeDoNothing) {
    const Actors slime{{"Slime", 1}};
    OpenScripted(5, Floors(2, {slime, slime}));
    hands.Drop(0);
    WaitUntilIdle();
    // Straight up the middle of the screen, from 40 to 60 percent of its height, so there is no
    // sideways part that could turn the floor.
    Swipe(device.screen.size * Vec2(0.5F, 0.4F), device.screen.size * Vec2(0.5F, 0.6F));
    EXPECT_EQ(RaidHands::Raid().ActiveColumn, 0);

    hands.Circle(180);
    EXPECT_FALSE(RaidHands::RoomViewInColumn(1).IsActiveSelf()) << "a room that faces away is skipped";
    TapInWorld(RaidHands::FloorView(1).Position());
    EXPECT_EQ(HeroRow(), 0);
    EXPECT_THAT(device.audio.played, Contains(HasSubstr("wrong_side")));

    // Seen from behind, the floor turns under a camera that stays, which brings the hero round to it.
    hands.Turn(1);
    ExpectViewsToMatchTheRules();
    hands.Drop(1);
    EXPECT_EQ(HeroRow(), 1);
}

TEST_F(RaidSceneTest, ResetPutsTurnedFloorsAndBeatenActorsBackOnceADefeat) {
    const Actors pair{{"Slime", 1}, {"Potion", 1}};
    OpenScripted(
        5, {{pair, pair, pair, pair, pair}, {pair, pair, pair, pair, pair}, {pair, pair, pair, {{"King", 99}}, pair}});
    const auto badgesAtFirst = ShownBadges().size();
    int resets = 0;
    const core::Owner listener;
    RaidHands::Raid().Raid->TowerReset.Subscribe(&listener, [&] { ++resets; });
    hands.Drop(0);
    hands.Turn(-1);
    hands.Drop(1);
    hands.Turn(-1);
    // Each turn to the left takes the hero one column back, from 0 to 4 and then to 3 of the five,
    // which is where the king waits on this floor.
    hands.Drop(2);
    // The camera's direction is flattened to the ground first, so that its tilt does not add to
    // the angle.
    EXPECT_NEAR(
        engine::AngleBetween(RaidHands::Hero().Forward(), engine::Camera::Main()->Object().Forward() * Vec3(1, 0, 1)),
        14, 1)
        << "swipes leave the camera in front of the hero";
    WaitUntilIdle();
    ASSERT_THAT(Events("user_defeat"), SizeIs(1));

    // The second call comes while the first is still under way and the third after the tower has
    // been reset; neither may reset it again.
    Scene().ResetActiveRaidTower();
    Scene().ResetActiveRaidTower();
    WaitUntil([&] { return resets > 0; }, "the reset");
    Scene().ResetActiveRaidTower();
    ExpectViewsToMatchTheRules();
    // Gives a late second reset the time to show itself before the count is read.
    RunSeconds(5);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(HeroHP(), 5);
    EXPECT_EQ(engine::Camera::Main()->Name(), "RaidCamera");
    EXPECT_THAT(ShownBadges(), SizeIs(badgesAtFirst));
    hands.Drop(1);
    ExpectViewsToMatchTheRules();
}

// The hero is sent back to the foot of the tower, and the floor where he fell goes dark no later than he leaves it.
TEST_F(RaidSceneTest, NoFloorIsLitWhileTheHeroStandsBeforeTheTowerAfterARetry) {
    OpenScripted(5, {{{{"Slime", 1}}}, {{{"King", 99}}}});
    hands.Drop(0);
    hands.Drop(1);
    WaitUntilIdle();
    ASSERT_THAT(Events("user_defeat"), SizeIs(1));

    Scene().ResetActiveRaidTower();
    int framesOutside = 0;
    WaitUntil(
        [&] {
            // His parent is the tower itself, and not a room, once he has been sent back outside.
            if (RaidHands::Hero().Parent()->GetComponent<vyk::TowerView>()) {
                ++framesOutside;
                EXPECT_THAT(FindAll("Highlight"), IsEmpty()) << "frame " << framesOutside << " before the tower";
            }
            // Without the count of frames, the wait could end before he has left the room, and
            // nothing would have been checked.
            return framesOutside > 0 && Scene().PlayerInputController().IsInputEnabled();
        },
        "the hero to stand before the tower");
}

TEST_F(RaidSceneTest, ReturnInTheMiddleOfAFightLeavesOnceAndAtOnce) {
    hands.Open("BeachArea", 3);
    // The fight that ends a tower queues the most, and goes on to move the camera.
    for (const int framesIntoTheFight : {1, 30, 130, 165, 190}) {
        SCOPED_TRACE(framesIntoTheFight);
        while (RaidHands::Raid().ActiveTower == 0) {
            ASSERT_TRUE(hands.Move());
        }
        RunFrames(framesIntoTheFight);
        // Events pile up over the five passes, so this pass may add just one to those before it.
        const auto cancelled = Events("level_cancel").size();
        // The first call decides: the second must not report another cancel, and the restart must
        // not happen at all.
        Scene().ReturnToWorldMap();
        Scene().ReturnToWorldMap();
        Scene().RestartRaid();
        WaitUntil([] { return code::AnimationSequencer::Instance()->NoMoreAnimations(); }, "the queue to end", 1.5F);
        WaitForScene("WorldMap");
        EXPECT_THAT(Events("level_cancel"), SizeIs(cancelled + 1));
        EXPECT_THAT(Events("level_restart"), IsEmpty());
        hands.Open("BeachArea", 3);
    }
}

TEST_F(RaidSceneTest, BadgesOfTheLargestHPInFullRoomsAreReadableAndApart) {
    device.SetScreenSize({360, 780});
    const Actors full{{"Golem", 8888888}, {"Spikes", 8888888}, {"Potion", 8888888}};
    const Actors low{{"Slime", 8888888}, {"Chest", 8888888}, {"King", 8888888}};
    OpenScripted(vyk::LARGEST_HP,
                 {{low, full, low, full, low}, {full, low, full, low, full}, {low, low, low, low, low}});
    ExpectBadgesApart(18);

    hands.Drop(1);
    // Waits for the hero to arrive at his full size and not for an idle scene, so that the badges
    // are measured while the room is still crowded.
    WaitUntil(
        [] {
            return HeroRoom() && &HeroRoom()->Object() == &RaidHands::RoomViewInColumn(1) &&
                   RaidHands::Hero().LocalScale().x == 1;
        },
        "the hero");
    RunFrames(10);
    ExpectBadgesApart(18);
}

/// The width and the height of a tower.
class RaidFramingTest : public RaidSceneTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RaidFramingTest, EveryScreenShowsTheLowFloorsWholeAndReachesTheTopOne) {
    const auto [width, height] = GetParam();
    OpenScripted(5, Floors(height, std::vector<Actors>(width, {{"Slime", 1}, {"Rat", 2}, {"Bat", 3}})));
    for (const Vec2 screen : {Vec2(360, 780), Vec2(360, 640), Vec2(360, 840), Vec2(600, 800)}) {
        device.SetScreenSize(screen);
        RunSeconds(1);
        for (int row = 0; row < std::min(height, 4); ++row) {
            for (const Vec3 corner : {Vec3(-2, 0, 0), Vec3(2, 0, 0), Vec3(-2, 2.1F, 0), Vec3(2, 2.1F, 0)}) {
                const Vec2 share = ToScreen(RaidHands::RoomViewInColumn(row).ToWorld(corner)) / screen;
                // In shares of the screen, so one margin fits all sizes: on 360x780 a corner must
                // lie between 18 and 342 across and between 117 and 663 up.
                EXPECT_TRUE((engine::Rect{{0.05F, 0.15F}, {0.95F, 0.85F}}.Contains(share)))
                    << "row " << row << " is at " << share.x << ", " << share.y << " on " << screen.x << "x"
                    << screen.y;
            }
        }
    }
    // Goes 64 degrees round in all, on the last screen of the loop above, 600x800.
    for (int step = 0; step < 4; ++step) {
        hands.Circle(16);
        RunSeconds(0.5F);
        ExpectBadgesApart(10);
    }
    hands.Drop(height - 1);
    EXPECT_EQ(HeroRow(), height - 1);
}

// Towers of up to four floors are checked whole; in those of 5, 7 and 10 the fifth floor and those
// above need only be in reach of a drop.
INSTANTIATE_TEST_SUITE_P(Sizes, RaidFramingTest,
                         testing::Values(std::pair{1, 1}, std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 5},
                                         std::pair{4, 4}, std::pair{5, 7}, std::pair{2, 10}));

/// The floor that a finger is put down on as the hero drops, and the floor where the hero then stands.
class RaidPressTest : public RaidSceneTest, public testing::WithParamInterface<std::pair<int, int>> {};

/// The hero drops into floor 2, and floor 1 below it collapses, which brings floors 2 to 4 down by a floor. A finger
/// put down meanwhile and lifted once the fight is over counts only if its floor has stayed where it was.
TEST_P(RaidPressTest, ATapCountsForTheFloorUnderTheFingerAsItWentDownWhileThatStaysPut) {
    const auto [aimedRow, heroRow] = GetParam();
    device.SetScreenSize({540, 1170});
    OpenScripted(5, Floors(5, {{{"Rat", 1}}}));
    // Set by hand, so that floor 1 is sure to give way once the hero has left it.
    for (const auto& section : RaidHands::ActiveTower().Sections) {
        Service<vyk::SectionService>().ModelOf(*section)->IsCollapsable = true;
    }
    hands.Drop(1);
    hands.Drop(2);

    // Taken before floor 1 gives way. For floor 3 this spot is under floor 4 by the time the
    // finger lifts, so neither floor may take the tap.
    const Vec2 aim = ToScreen(RaidHands::RoomViewInColumn(aimedRow).ToWorld({0, 0.9F, 0}));
    Touch(engine::TouchEvent::Phase::DOWN, aim);
    SecondsUntilInput();
    WaitUntilIdle();
    Touch(engine::TouchEvent::Phase::UP, aim);
    WaitUntilIdle();
    EXPECT_EQ(HeroRow(), heroRow);
}

INSTANTIATE_TEST_SUITE_P(Floors, RaidPressTest, testing::Values(std::pair{3, 2}, std::pair{0, 0}));

/// A finger put down on the floor where the first tower is won, and lifted once the hero stands before the next tower,
/// is over another tower's floor by then: it sends the hero nowhere.
TEST_F(RaidSceneTest, AFingerHeldThroughTheMoveToTheNextTowerSendsTheHeroNowhere) {
    device.SetScreenSize({540, 1170});
    StartWithScriptedBeach(*this, 5, {Floors(1, {{{"Rat", 1}}}), Floors(2, {{{"Rat", 1}}})});
    hands.Open("BeachArea", 0);
    // Has to be worked out before the drop, while the first tower is still the active one that
    // RoomViewInColumn looks in.
    const Vec2 aim = ToScreen(RaidHands::RoomViewInColumn(0).ToWorld({0, 0.9F, 0}));
    hands.Drop(0);
    Touch(engine::TouchEvent::Phase::DOWN, aim);
    SecondsUntilInput();
    WaitUntilIdle();
    Touch(engine::TouchEvent::Phase::UP, aim);
    WaitUntilIdle();
    ASSERT_EQ(RaidHands::Raid().ActiveTower, 1);
    EXPECT_FALSE(RaidHands::Raid().HeroRoom);
}

} // namespace
} // namespace tarnwick::test
