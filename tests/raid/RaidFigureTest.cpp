#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "raid/camera/Facing.h"
#include "raid/figure/ActorView.h"
#include "raid/tower/RoomView.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "support/game/GameTest.h"
#include "support/raid/RaidHands.h"
#include "support/raid/ScriptedRaid.h"

#include <set>

namespace tarnwick::test {
namespace {

using engine::Vec2;
using engine::Vec3;

/// The least and the most screen x of the meshes on and below the object.
Vec2 ColumnsOf(engine::SceneObject& object) {
    Vec2 columns{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const auto& renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const Vec3 corner : renderer->SharedMesh->positions) {
            const float x = GameDriver::ToScreen(renderer->Object().ToWorld(corner)).x;
            columns = {std::min(columns.x, x), std::max(columns.y, x)};
        }
    }
    return columns;
}

/// The screen's columns between the outer edges of the two pillars at the corners of the room.
Vec2 ColumnsOfRoom(const engine::SceneObject& room) {
    const engine::SceneObject& floor = *room.Parent();
    Vec2 columns{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const float side : {-2.0F, 2.0F}) {
        const Vec3 corner = room.ToWorld({side, 0.9F, 0});
        engine::SceneObject* nearest = nullptr;
        for (int index = 0; index < floor.ChildCount(); ++index) {
            engine::SceneObject& child = floor.Child(index);
            if (child.Name.starts_with("Pillar") &&
                (!nearest || glm::distance(child.Position(), corner) < glm::distance(nearest->Position(), corner))) {
                nearest = &child;
            }
        }
        const Vec2 pillar = ColumnsOf(*nearest);
        columns = {std::min(columns.x, pillar.x), std::max(columns.y, pillar.y)};
    }
    return columns;
}

/// No figure that shows is seen beyond the walls of its room.
void ExpectFiguresWithinTheirRooms() {
    for (const auto& figure : engine::Engine::Current().Scenes.FindComponents<vyk::ActorView>()) {
        const auto room = figure->Object().GetComponentInParents<vyk::RoomView>();
        const auto body = figure->Object().Find("Figure");
        if (room && body && figure->ShowsHP()) {
            const Vec2 walls = ColumnsOfRoom(room->Object());
            const Vec2 seen = ColumnsOf(*body);
            EXPECT_TRUE(seen.x > walls.x - 1 && seen.y < walls.y + 1)
                << figure->Name() << " is seen over " << seen.x << " to " << seen.y << " in a room seen over "
                << walls.x << " to " << walls.y << ", "
                << vyk::AngleFromFront(room->Object(), engine::Camera::Main()->Object().Position())
                << " degrees from its front";
        }
    }
}

class RaidFigureTest : public GameTest {
protected:
    RaidHands hands{*this};
};

// Each floor turns its rooms another way, and the camera goes all round the tower.
TEST_F(RaidFigureTest, NoFigureIsSeenOutsideItsRoomFromAnyAngleInAnyAreasLook) {
    Launch();
    std::set<std::string> looks;
    for (const auto* raids : engine::Engine::Current().Data.All<vyk::IRaidGenerationSettings>()) {
        looks.insert(raids->ViewTemplate);
    }
    Kill();
    ASSERT_GT(looks.size(), 5);
    const Actors one{{"Guard", 5}};
    const Actors two{{"Cactus", 1}, {"King", 2}};
    const Actors three{{"Dragon", 1}, {"Golem", 1}, {"Cactus", 1}};
    const Floors floors{{one, two, three, one, two}, {two, three, one, two, three}, {three, one, two, three, one}};
    for (const std::string& look : looks) {
        SCOPED_TRACE(look);
        StartWithScriptedBeach(*this, 50, {floors}, look);
        hands.Open("BeachArea", 0);
        hands.Drop(1);
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(fmt::format("turned by {} degrees", 6 * step));
            hands.Circle(6);
            RunSeconds(0.2F);
            ExpectFiguresWithinTheirRooms();
        }
        Kill();
    }
}

} // namespace
} // namespace tarnwick::test
