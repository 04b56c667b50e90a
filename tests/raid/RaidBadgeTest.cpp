#include "support/game/GameTest.h"
#include "support/raid/RaidHands.h"
#include "support/raid/ScreenAreas.h"
#include "support/raid/ScriptedRaid.h"

namespace tarnwick::test {
namespace {

using engine::Vec2;

/// No number covers another, nor the body of a figure other than its own.
void ExpectBadgesClearOfOthers() {
    const auto badges = ShownBadges();
    const auto figures = StandingFigures();
    ASSERT_FALSE(badges.empty());
    for (std::size_t first = 0; first < badges.size(); ++first) {
        const std::string name = badges[first].figure->Name;
        for (std::size_t second = 0; second < first; ++second) {
            const Vec2 shared = Shared(badges[first].pixels, badges[second].pixels);
            EXPECT_LT(std::min(shared.x, shared.y), 1)
                << name << "'s number over " << badges[second].figure->Name << "'s";
        }
        for (const ScreenArea& figure : figures) {
            const Vec2 shared = Shared(badges[first].pixels, figure.pixels);
            EXPECT_TRUE(figure.figure == badges[first].figure || std::min(shared.x, shared.y) < 1)
                << badges[first].figure->Path() << "'s number over " << figure.figure->Path() << " by " << shared.x
                << "x" << shared.y;
        }
    }
}

/// The actors of a room.
class RaidBadgeTest : public GameTest, public testing::WithParamInterface<Actors> {
protected:
    /// Looks at the floor from in front, and from either side as far as its numbers show.
    void ExpectClearFromEveryAngle() {
        for (const float turn : {0.0F, -30.0F, 60.0F}) {
            SCOPED_TRACE(fmt::format("turned by {}", turn));
            if (turn != 0) {
                hands.Circle(turn);
            }
            RunSeconds(0.5F);
            ExpectBadgesClearOfOthers();
        }
        hands.Circle(-30);
    }

    RaidHands hands{*this};
};

TEST_P(RaidBadgeTest, NoNumberCoversAnotherOrAnotherFigureBeforeTheTowerAndInTheRoom) {
    for (const Vec2 screen : {Vec2(360, 840), Vec2(1080, 2340), Vec2(360, 640), Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        device.SetScreenSize(screen);
        StartWithScriptedBeach(*this, 5, {Floors(2, {GetParam()})});
        hands.Open("BeachArea", 0);
        {
            SCOPED_TRACE("before the tower");
            ExpectClearFromEveryAngle();
        }
        hands.Drop(1);
        WaitUntilIdle();
        {
            SCOPED_TRACE("in the room");
            ExpectClearFromEveryAngle();
        }
        Kill();
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RaidBadgeTest,
                         testing::Values(Actors{{"Slime", 1}}, Actors{{"Golem", 88}, {"Rat", 2}},
                                         Actors{{"Crab", 7}, {"Dragon", 666}},
                                         Actors{{"Slime", 1}, {"Rat", 22}, {"Potion", 333}},
                                         Actors{{"King", 4444}, {"Guard", 55}, {"Chest", 6}}));

} // namespace
} // namespace tarnwick::test
