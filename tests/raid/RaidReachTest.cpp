#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/generation/TowerGenerationRule.h"
#include "rules/raid/PredefinedRaidData.h"
#include "support/game/GameTest.h"
#include "support/raid/RaidHands.h"
#include "support/raid/ScriptedRaid.h"

#include <set>

namespace tarnwick::test {
namespace {

using engine::Vec2;
using engine::Vec3;

/// The width and the height of each tower that the game's data can make, the scripted raids' included.
std::set<std::pair<int, int>> ShippedTowerShapes() {
    std::set<std::pair<int, int>> shapes;
    const auto& data = engine::Engine::Current().Data;
    for (const auto* shape : data.All<vyk::TowerGenerationSettings>()) {
        for (int width = shape->MinWidth; width <= shape->MaxWidth; ++width) {
            for (int height = shape->MinHeight; height <= shape->MaxHeight; ++height) {
                shapes.emplace(width, height);
            }
        }
    }
    for (const auto* raid : data.All<vyk::PredefinedRaidGenerationSettings>()) {
        for (const auto& tower : raid->Raid.Towers) {
            shapes.emplace(tower.Width, tower.Height);
        }
    }
    return shapes;
}

/// The rows of pixels, from the bottom, that the raid's interface leaves clear between its buttons at the foot of the
/// screen and its panels at the head. The turn buttons follow the hero's floor, and are not counted.
Vec2 RowsClearOfTheInterface(Vec2 screen) {
    Vec2 rows{0, screen.y};
    for (const auto& image : engine::Engine::Current().Scenes.FindComponents<engine::Image>()) {
        const engine::SceneObject& object = image->Object();
        const auto* rect = engine::RectTransform::Of(object);
        const auto area = rect ? rect->ScreenRect() : std::nullopt;
        const std::string path = object.Path();
        const auto has = [&](std::string_view part) { return path.find(part) != std::string::npos; };
        if (!area || !has("/Hud/") || has("/Hud/TurnPanel/")) {
            continue;
        }
        if (area->Center().y > screen.y / 2) {
            rows.y = std::min(rows.y, area->min.y);
        } else {
            rows.x = std::max(rows.x, area->max.y);
        }
    }
    return rows;
}

/// Whether the room's opening, from the boards to the ceiling, is all on the screen between those rows, and a tap in
/// its middle would reach it.
bool IsSeenWholeAndTappable(const engine::SceneObject& room, Vec2 rows, Vec2 screen) {
    for (const Vec3 corner : {Vec3(-1.7F, 0, 0), Vec3(1.7F, 0, 0), Vec3(-1.7F, 2.1F, 0), Vec3(1.7F, 2.1F, 0)}) {
        const Vec2 pixel = GameDriver::ToScreen(room.ToWorld(corner));
        if (pixel.x < 0 || pixel.x > screen.x || pixel.y < rows.x || pixel.y > rows.y) {
            return false;
        }
    }
    return !engine::UISystem::Current().HitTest(GameDriver::ToScreen(room.ToWorld({0, 1, 0}))).object;
}

class RaidReachTest : public GameTest {
protected:
    RaidHands hands{*this};
};

// A player drags the view up and down the tower to see a room that does not fit with the others.
TEST_F(RaidReachTest, EveryRoomOfEveryTowerIsSeenWholeAndTappableAtSomeHeightOnEveryScreen) {
    Launch();
    const auto shapes = ShippedTowerShapes();
    Kill();
    ASSERT_GT(shapes.size(), 5);
    for (const auto& [width, height] : shapes) {
        StartWithScriptedBeach(*this, 5, {Floors(height, std::vector<Actors>(width, {{"Slime", 1}}))});
        hands.Open("BeachArea", 0);
        for (const Vec2 screen : {Vec2(360, 840), Vec2(1080, 2340), Vec2(360, 640), Vec2(768, 1024)}) {
            SCOPED_TRACE(fmt::format("{} rooms wide and {} high, on {}x{}", width, height, screen.x, screen.y));
            device.SetScreenSize(screen);
            // With a notch at the head and a gesture bar at the foot.
            device.screen.safeArea = {{0, screen.y * 0.03F}, {screen.x, screen.y * 0.94F}};
            RunSeconds(0.5F);
            const Vec2 rows = RowsClearOfTheInterface(screen);
            ASSERT_GT(rows.y - rows.x, screen.y / 2);
            std::set<int> seen;
            const auto look = [&] {
                for (int row = 0; row < height; ++row) {
                    if (IsSeenWholeAndTappable(RaidHands::RoomViewInColumn(row), rows, screen)) {
                        seen.insert(row);
                    }
                }
                return std::ssize(seen) == height;
            };
            // One way along the tower, and back the other.
            hands.DragUntil({0, 1}, look);
            hands.DragUntil({0, -1}, look);
            for (int row = 0; row < height; ++row) {
                EXPECT_TRUE(seen.contains(row)) << "row " << row;
            }
        }
        Kill();
    }
}

} // namespace
} // namespace tarnwick::test
