#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/animation/AnimationSequencer.h"
#include "raid/camera/Facing.h"
#include "raid/figure/ActorView.h"
#include "raid/tower/RoomView.h"
#include "rules/context/GameContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "shell/config/PlayerAssets.h"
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

/// The two pillars at the corners of the room, left and then right.
std::array<engine::SceneObject*, 2> PillarsOf(const engine::SceneObject& room) {
    const engine::SceneObject& floor = *room.Parent();
    std::array<engine::SceneObject*, 2> pillars{};
    for (int side = 0; side < 2; ++side) {
        const Vec3 corner = room.ToWorld({side == 0 ? -2 : 2, 0.9F, 0});
        for (int index = 0; index < floor.ChildCount(); ++index) {
            engine::SceneObject& child = floor.Child(index);
            if (child.Name.starts_with("Pillar") &&
                (!pillars.at(side) ||
                 glm::distance(child.Position(), corner) < glm::distance(pillars.at(side)->Position(), corner))) {
                pillars.at(side) = &child;
            }
        }
    }
    return pillars;
}

/// The screen's columns between the outer edges of the two pillars at the corners of the room.
Vec2 ColumnsOfRoom(const engine::SceneObject& room) {
    const auto [left, right] = PillarsOf(room);
    return {ColumnsOf(*left).x, ColumnsOf(*right).y};
}

/// The box round the meshes on and below the object, in the room's space.
std::pair<Vec3, Vec3> BoxIn(const engine::SceneObject& room, engine::SceneObject& object) {
    std::pair box{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())};
    for (const auto& renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const Vec3 corner : renderer->SharedMesh->positions) {
            const Vec3 point = room.ToLocal(renderer->Object().ToWorld(corner));
            box = {glm::min(box.first, point), glm::max(box.second, point)};
        }
    }
    return box;
}

/// No figure that stands in a room reaches into its pillars.
void ExpectFiguresClearOfThePillars() {
    for (const auto& figure : engine::Engine::Current().Scenes.FindComponents<vyk::ActorView>()) {
        const auto room = figure->Object().GetComponentInParents<vyk::RoomView>();
        if (!room || !figure->ShowsHP()) {
            continue;
        }
        const auto [least, most] = BoxIn(room->Object(), *figure->Object().Find("Figure"));
        const auto [left, right] = PillarsOf(room->Object());
        const float leftEdge = BoxIn(room->Object(), *left).second.x;
        const float rightEdge = BoxIn(room->Object(), *right).first.x;
        EXPECT_TRUE(least.x > leftEdge && most.x < rightEdge)
            << figure->Name() << " stands over " << least.x << " to " << most.x << " between pillars at " << leftEdge
            << " and " << rightEdge;
    }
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

/// Where the object is seen, and how far the nearest of it is from the camera.
std::pair<engine::Rect, float> SightOf(engine::SceneObject& object) {
    const auto camera = engine::Camera::Main();
    engine::Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
    float nearest = std::numeric_limits<float>::max();
    for (const auto& renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const Vec3 corner : renderer->SharedMesh->positions) {
            const Vec3 seen = camera->WorldToScreen(renderer->Object().ToWorld(corner));
            area = {glm::min(area.min, Vec2(seen)), glm::max(area.max, Vec2(seen))};
            nearest = std::min(nearest, seen.z);
        }
    }
    return {area, nearest};
}

/// No plant round the foot of a tower stands in front of a figure that stands.
void ExpectNoPlantBeforeAFigure() {
    for (const auto& figure : engine::Engine::Current().Scenes.FindComponents<vyk::ActorView>()) {
        if (!figure->ShowsHP()) {
            continue;
        }
        const auto [body, depth] = SightOf(*figure->Object().Find("Figure"));
        for (const auto& footing : GameDriver::FindAll("Footing")) {
            for (const auto& plant : footing->SelfAndDescendants()) {
                if (!plant->Name.starts_with("Plant")) {
                    continue;
                }
                const auto [leaves, nearest] = SightOf(*plant);
                const Vec2 shared = glm::min(body.max, leaves.max) - glm::max(body.min, leaves.min);
                EXPECT_FALSE(nearest < depth && shared.x > 1 && shared.y > 1)
                    << plant->Name << " stands before " << figure->Name() << " over " << shared.x << "x" << shared.y;
            }
        }
    }
}

class RaidFigureTest : public GameTest {
protected:
    RaidHands hands{*this};
};

// Each floor turns its rooms another way, and the camera goes all round the tower.
TEST_F(RaidFigureTest, NoFigureIsSeenOutsideItsRoomNorBehindAPlantFromAnyAngleInAnyAreasLook) {
    Launch();
    std::set<std::string> looks;
    for (const auto* raids : engine::Engine::Current().Data.All<vyk::IRaidGenerationSettings>()) {
        looks.insert(raids->ViewTemplate);
    }
    Kill();
    ASSERT_GT(looks.size(), 5);
    const std::vector<Actors> rooms{
        {{"Guard", 5}}, {{"Cactus", 1}, {"King", 2}}, {{"Dragon", 1}, {"Golem", 1}, {"Cactus", 1}}};
    int width = 0;
    for (const std::string& look : looks) {
        // Each look with another width of tower, all widths in turn.
        width = width % 5 + 1;
        SCOPED_TRACE(fmt::format("{}, {} rooms wide", look, width));
        Floors floors(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < width; ++column) {
                floors[row].push_back(rooms[(row + column + 1) % rooms.size()]);
            }
        }
        StartWithScriptedBeach(*this, 50, {floors}, look);
        hands.Open("BeachArea", 0);
        hands.Drop(0);
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(fmt::format("turned by {} degrees", 6 * step));
            hands.Circle(6);
            RunSeconds(0.2F);
            ExpectFiguresWithinTheirRooms();
            ExpectNoPlantBeforeAFigure();
        }
        Kill();
    }
}

// The widest figures, at the ends of the rooms, and the hero as he starts and as he steps up to each actor.
TEST_F(RaidFigureTest, EveryHeroAndActorStandsClearOfThePillarsOfItsRoom) {
    const Floors floors{{{{"Dragon", 1}, {"Bat", 1}, {"Cactus", 1}}},
                        {{{"Goblin", 1}, {"Yeti", 1}}},
                        {{{"Archer", 1}, {"Imp", 1}, {"Dragon", 1}}},
                        {{{"Golem", 1}}}};
    for (const char* heroType : {"Scout", "Warrior", "Thief", "Mage"}) {
        SCOPED_TRACE(heroType);
        StartWithScriptedBeach(*this, 50, {floors});
        Service<vyk::GameContext>().WorldMapContext->Hero->Entity->HeroType = &Asset<vyk::HeroTypeSO>(heroType);
        hands.Open("BeachArea", 0);
        ExpectFiguresClearOfThePillars();
        for (int row = 0; row < std::ssize(floors); ++row) {
            hands.Drop(row);
            WaitUntil(
                [&] {
                    ExpectFiguresClearOfThePillars();
                    return code::AnimationSequencer::Instance()->NoMoreAnimations();
                },
                "the fight");
        }
        Kill();
    }
}

} // namespace
} // namespace tarnwick::test
