#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "raid/tower/SectionView.h"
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

/// The largest share of the figure's body that one pillar of its floor, standing wholly before it, hides.
float HiddenByAPillar(const ScreenArea& figure) {
    const auto camera = engine::Camera::Main();
    const float depth = camera->WorldToScreen(figure.figure->Position()).z;
    float most = 0;
    for (const auto& pillar : figure.figure->GetComponentInParents<vyk::SectionView>()->Object().SelfAndDescendants()) {
        if (!pillar->Name.starts_with("Pillar")) {
            continue;
        }
        engine::Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
        float farthest = 0;
        for (const auto& renderer : pillar->GetComponentsInChildren<engine::MeshRenderer>()) {
            for (const engine::Vec3 corner : renderer->SharedMesh->positions) {
                const engine::Vec3 pixel = camera->WorldToScreen(renderer->Object().ToWorld(corner));
                seen = {glm::min(seen.min, Vec2(pixel)), glm::max(seen.max, Vec2(pixel))};
                farthest = std::max(farthest, pixel.z);
            }
        }
        if (farthest < depth) {
            most = std::max(most, Shared(seen, figure.pixels).x / figure.pixels.Size().x);
        }
    }
    return most;
}

/// Where the foot of each number that shows stands against the feet of its figure, in pixels. A number grows and
/// shrinks about its foot.
std::map<const engine::SceneObject*, Vec2> BadgeOffsets() {
    std::map<const engine::SceneObject*, Vec2> offsets;
    for (const ScreenArea& badge : ShownBadges()) {
        const Vec2 foot{badge.pixels.Center().x, badge.pixels.min.y};
        offsets[badge.figure] = foot - GameDriver::ToScreen(badge.figure->Position());
    }
    return offsets;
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

class RaidBadgeMotionTest : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    /// Turns the camera round frame by frame, as one long drag does. From one frame to the next no number moves far
    /// from its figure, and none shows for a figure that a pillar hides.
    void TurnAndWatch() {
        using Phase = engine::TouchEvent::Phase;
        // The camera turns by ten degrees a frame, however slowly the finger goes: twice round, with the first move.
        constexpr int FRAMES = 71;
        const float jump = 0.015F * device.screen.size.y;
        Vec2 finger = device.screen.size * Vec2(0.3F, 0.5F);
        Touch(Phase::DOWN, finger);
        finger.x += device.screen.size.x * 0.12F;
        Touch(Phase::MOVE, finger);
        auto before = BadgeOffsets();
        // The numbers are laid out as the camera stood a frame before.
        std::map<const engine::SceneObject*, float> hiddenBefore;
        for (int frame = 0; frame < FRAMES; ++frame) {
            finger.x += 1;
            Touch(Phase::MOVE, finger);
            const auto now = BadgeOffsets();
            for (const auto& [figure, offset] : now) {
                const auto earlier = before.find(figure);
                EXPECT_TRUE(earlier == before.end() || glm::distance(earlier->second, offset) < jump)
                    << figure->Name << "'s number moves from " << earlier->second.x << ", " << earlier->second.y
                    << " to " << offset.x << ", " << offset.y << " in frame " << frame;
            }
            std::map<const engine::SceneObject*, float> hidden;
            for (const ScreenArea& figure : StandingFigures()) {
                if (figure.figure->GetComponentInParents<vyk::SectionView>()) {
                    hidden[figure.figure] = HiddenByAPillar(figure);
                    EXPECT_FALSE(now.contains(figure.figure) && hidden[figure.figure] > 0.8F &&
                                 hiddenBefore[figure.figure] > 0.6F)
                        << figure.figure->Path() << "'s number shows in frame " << frame << ", "
                        << hidden[figure.figure] * 100 << "% of it behind a pillar";
                }
            }
            before = now;
            hiddenBefore = hidden;
        }
        Touch(Phase::UP, finger);
    }

    RaidHands hands{*this};
};

// Three figures fill each room, and the last of them stands by a pillar, in towers whose rooms face every way.
TEST_P(RaidBadgeMotionTest, NoNumberJumpsAsTheCameraTurnsNorShowsForAFigureBehindAPillar) {
    device.SetScreenSize(GetParam());
    const Actors full{{"DarkKnight", 23}, {"King", 57}, {"Dragon", 416}};
    for (const int width : {3, 4, 5}) {
        SCOPED_TRACE(fmt::format("{} rooms wide", width));
        StartWithScriptedBeach(
            *this, 50, {Floors{std::vector<Actors>(width, {{"Slime", 1}}), std::vector(width, full)}}, "raid/Citadel");
        hands.Open("BeachArea", 0);
        {
            SCOPED_TRACE("before the tower");
            TurnAndWatch();
        }
        hands.Drop(0);
        WaitUntilIdle();
        ASSERT_TRUE(RaidHands::Raid().HeroRoom);
        {
            SCOPED_TRACE("in the room");
            TurnAndWatch();
        }
        Kill();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RaidBadgeMotionTest,
                         testing::Values(Vec2(360, 640), Vec2(540, 1170), Vec2(768, 1024), Vec2(1080, 2340)),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

INSTANTIATE_TEST_SUITE_P(Rooms, RaidBadgeTest,
                         testing::Values(Actors{{"Slime", 1}}, Actors{{"Golem", 88}, {"Rat", 2}},
                                         Actors{{"Crab", 7}, {"Dragon", 666}},
                                         Actors{{"Slime", 1}, {"Rat", 22}, {"Potion", 333}},
                                         Actors{{"King", 4444}, {"Guard", 55}, {"Chest", 6}}));

} // namespace
} // namespace tarnwick::test
