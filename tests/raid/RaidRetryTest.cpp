#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "raid/scene/RaidInterfaces.h"
#include "rules/raid/RaidService.h"
#include "support/FrameKeeper.h"
#include "support/game/GameTest.h"
#include "support/raid/RaidHands.h"
#include "support/raid/ScreenAreas.h"
#include "support/raid/ScriptedRaid.h"

namespace tarnwick::test {
namespace {

using engine::Vec2;

/// What one frame draws of the hero: the meshes of his body, and the corners of glyphs over his number.
struct HeroInFrame {
    std::size_t meshes = 0;
    std::size_t glyphCorners = 0;
};

class RaidRetryTest : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    /// Draws a frame, and finds the hero in what was drawn.
    HeroInFrame DrawHero() {
        device.renderer = &keeper;
        RunFrames();
        device.renderer = nullptr;
        HeroInFrame found;
        if (!keeper.last.view) {
            return found;
        }
        const engine::CameraView& view = *keeper.last.view;
        for (const auto& renderer :
             RaidHands::Hero().Find("Figure")->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            found.meshes += std::ranges::count_if(view.meshes, [&](const engine::MeshDraw& draw) {
                return draw.mesh == renderer->SharedMesh && draw.world == renderer->Object().WorldMatrix();
            });
        }
        const auto badges = ShownBadges();
        const auto badge = std::ranges::find(badges, &RaidHands::Hero(), &ScreenArea::figure);
        if (badge != badges.end()) {
            for (const engine::QuadList* labels : {&view.labels, &view.topLabels}) {
                found.glyphCorners += std::ranges::count_if(labels->vertices, [&](const engine::QuadVertex& vertex) {
                    return badge->pixels.Contains(Vec2(engine::Camera::Main()->WorldToScreen(vertex.position)));
                });
            }
        }
        return found;
    }

    RaidHands hands{*this};
    FrameKeeper keeper;
};

// The floor where he falls may have been turned, which the retry undoes while he still stands in it; or another floor
// may have been turned, which changes the room that he falls in.
TEST_P(RaidRetryTest, TheHeroAndHisNumberAreDrawnBeforeTheTowerAfterARetryFromEveryFloorAndFace) {
    constexpr int FLOORS = 3;
    constexpr int ROOMS = 3;
    device.SetScreenSize(GetParam());
    const Actors weak{{"Slime", 1}};
    const Actors strong{{"King", 99}};
    for (int fatal = 0; fatal < FLOORS; ++fatal) {
        Floors floors(FLOORS, std::vector<Actors>(ROOMS, weak));
        floors[fatal] = {weak, strong, strong};
        StartWithScriptedBeach(*this, 5, {floors});
        hands.Open("BeachArea", 0);
        const HeroInFrame atFirst = DrawHero();
        ASSERT_GT(atFirst.meshes, 0);
        ASSERT_GT(atFirst.glyphCorners, 0);
        const int other = fatal == 0 ? 1 : 0;
        for (int turns = 0; turns < ROOMS; ++turns) {
            SCOPED_TRACE(fmt::format("a fall on floor {} turned left {} times", fatal, turns));
            if (turns > 0) {
                hands.Drop(fatal);
                for (int turn = 0; turn < turns; ++turn) {
                    hands.Turn(-1);
                }
            }
            // The floor below or above brings a strong room of the fatal floor round to the hero.
            hands.Drop(other);
            hands.Turn(1);
            hands.Drop(fatal);
            WaitUntilIdle();
            ASSERT_FALSE(Service<vyk::RaidService>().IsCurrentHeroAlive());

            FindComponent<vyk::IRaidSceneController>()->ResetActiveRaidTower();
            WaitUntil(
                [] { return FindComponent<vyk::IRaidSceneController>()->PlayerInputController().IsInputEnabled(); },
                "the hero before the tower");
            const HeroInFrame afterRetry = DrawHero();
            EXPECT_EQ(afterRetry.meshes, atFirst.meshes);
            EXPECT_GT(afterRetry.glyphCorners, 0);
        }
        Kill();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RaidRetryTest,
                         testing::Values(Vec2(360, 640), Vec2(540, 1170), Vec2(768, 1024), Vec2(1080, 2340)),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

} // namespace
} // namespace tarnwick::test
