/*
 * Drives the world map only through touches: taps and drags go in through the GameDriver, while
 * scene objects and rules services are read to find out where to touch. The explore, conquer and
 * upgrade routines go through SelectArea, which closes an open window, drags the area into view
 * and taps a tile that nothing covers. The harvest routines instead tap a button on the area's own
 * panel. Pixels are worked out after the map has come to rest, because a drag moves what lies
 * under them. The tutorial player is built from the same routines and picks its next step from the
 * current state.
 */
#include "support/game/MapTouches.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UISystem.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/player/HeroTypeService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "shell/config/PlayerAssets.h"
#include "shell/config/WorldMapAssets.h"
#include "worldmap/ui/WorldMapAreaUIPanelController.h"
#include "worldmap/view/WorldMapAreaView.h"

#include <fmt/core.h>

namespace tarnwick::test {

namespace {

engine::SceneObject& AreaObject(GameDriver& game, std::string_view name) {
    return *game.WaitFor(fmt::format("Map/Mesh/{}", name));
}

/// Neither the UI nor another area's clouds are in the way.
bool WouldSelect(engine::Vec2 pixel, const engine::SceneObject& area) {
    // The order of the tests matters: the UI is asked first, and `nearest[0]` may be read only
    // once the raycast has reported a hit. Only the nearest hit counts, so another area that lies
    // in front makes this false.
    const auto camera = engine::Camera::Main();
    std::array<engine::RaycastHit, 1> nearest;
    return !engine::UISystem::Current().HitTest(pixel).object &&
           engine::Raycast(camera->ScreenToRay(pixel), nearest, camera->FarPlane, {"Area"}) > 0 &&
           &nearest[0].object->GetComponentInParents<vyk::WorldMapAreaView>()->Object() == &area;
}

void PressInAreaWindow(GameDriver& game, std::string_view area, std::string_view button) {
    SelectArea(game, area);
    game.Tap(fmt::format("AreaWindow/{}", button));
    game.WaitUntilIdle();
}

// Leaves the wait to its callers: FarmArea waits for idle afterwards, while ExtraFarmArea returns
// right after the tap. The area window is closed first, so that it cannot lie over the panel.
void PressOnAreaPanel(GameDriver& game, std::string_view area, std::string_view button) {
    CloseAreaWindow(game);
    const engine::SceneObject& panel = AreaObject(game, area).GetComponent<vyk::WorldMapAreaView>()->Panel()->Object();
    DragMapTo(game, panel.Position());
    game.Tap(panel.Find(button));
}

} // namespace

// The name gets the suffix of the type's asset, so "Beach" looks up "BeachArea". `at(0)` throws if
// the context has no area of that type.
vyk::WorldMapArea& MapArea(std::string_view name) {
    const auto& type = GameDriver::Asset<vyk::WorldMapAreaTypeSO>(fmt::format("{}Area", name));
    return *GameDriver::Service<vyk::WorldMapAreaService>().GetAreasFromContextByTypes({&type}).at(0);
}

void DragMapTo(GameDriver& game, engine::Vec3 point) {
    using Phase = engine::TouchEvent::Phase;
    const engine::Vec2 screen = game.device.screen.size;
    const engine::Vec2 middle = screen * engine::Vec2(0.5F, 0.42F);
    // Projects the point anew at each call, since the same world point lands on another pixel as
    // soon as the camera moves.
    const auto wayToGo = [&] { return middle - GameDriver::ToScreen(point); };
    const auto isNear = [&](float share) { return glm::length(wayToGo()) < screen.y * share; };

    game.WaitUntilIdle();
    // The limit for leaving the map alone is twice the one that ends a drag. On a screen 2000
    // pixels high, a point within 320 pixels of the middle needs no drag, but a drag that has
    // begun goes on until it is within 160.
    if (isNear(0.16F)) {
        return;
    }
    // A finger put down on a widget would touch that and not the map. The search starts at the
    // middle and goes towards y = 0 in steps of a fiftieth of the height, so it gives up after
    // about 21 steps.
    engine::Vec2 finger = middle;
    while (engine::UISystem::Current().HitTest(finger).object) {
        finger.y -= screen.y / 50;
        if (finger.y < 0) {
            throw PlayFailure("The map is covered, and cannot be dragged");
        }
    }
    // The map moves at its own pace, whatever the finger's; this one only has to be too far for a tap.
    const float pixelsAFrame = screen.y / 200;
    game.Touch(Phase::DOWN, finger);
    // A point at the island's edge may never come that near, since walls stop the camera.
    constexpr int MOST_FRAMES = 240;
    for (int frame = 0; frame < MOST_FRAMES && !isNear(0.08F); ++frame) {
        // The direction is taken afresh each frame, so the drag corrects itself while the map
        // follows. At a two-hundredth of the height a frame, 240 frames move the finger by at most
        // 1.2 screen heights.
        finger += engine::NormalizedOrZero(wayToGo()) * pixelsAFrame;
        game.Touch(Phase::MOVE, finger);
    }
    game.Touch(Phase::UP, finger);
    game.WaitUntilIdle();
}

void CloseAreaWindow(GameDriver& game) {
    game.WaitUntilIdle();
    // The close button can be out of reach although the window is open. Its position is then used
    // as a point of the world, and the map is dragged until the button can be tapped.
    if (const auto close = GameDriver::Find("AreaWindow/Close")) {
        if (!GameDriver::CanTap("AreaWindow/Close")) {
            DragMapTo(game, close->Position());
        }
        game.Tap(close);
        game.WaitUntilIdle();
    }
}

void SelectArea(GameDriver& game, std::string_view name) {
    CloseAreaWindow(game);
    const engine::SceneObject& area = AreaObject(game, name);
    const engine::SceneObject& ground = *area.Find("Ground");
    // Aims at the middle tile, index 3 of 7, to bring as much of the area as possible into view.
    // Any tile will do for the tap, so the loop takes the first whose pixel would really select
    // this area.
    DragMapTo(game, ground.Child(ground.ChildCount() / 2).Position());
    for (int index = 0; index < ground.ChildCount(); ++index) {
        const engine::Vec2 pixel = GameDriver::ToScreen(ground.Child(index).Position());
        if (WouldSelect(pixel, area)) {
            game.TapAt(pixel);
            game.WaitFor("AreaWindow");
            game.WaitUntilIdle();
            return;
        }
    }
    throw PlayFailure(fmt::format("Every tile of {} is covered", name));
}

void ExploreArea(GameDriver& game, std::string_view name) {
    PressInAreaWindow(game, name, "Explore");
}

void ConquerArea(GameDriver& game, std::string_view name) {
    PressInAreaWindow(game, name, "Conquer");
}

void UpgradeArea(GameDriver& game, std::string_view name) {
    PressInAreaWindow(game, name, "Upgrade");
}

void FarmArea(GameDriver& game, std::string_view name) {
    PressOnAreaPanel(game, name, "Harvest");
    game.WaitUntilIdle();
}

void ExtraFarmArea(GameDriver& game, std::string_view name) {
    PressOnAreaPanel(game, name, "ExtraHarvest");
}

void ChooseHero(GameDriver& game, std::string_view name) {
    game.WaitUntilIdle();
    const auto types = GameDriver::Service<vyk::HeroTypeService>().GetAllHeroTypes();
    // The type's place in the service's list serves as the child index under "Hud/Heroes", so the
    // buttons must stand in the order of that list.
    const auto type = std::ranges::find(types, GameDriver::Asset<vyk::HeroTypeSO>(name).Id,
                                        [](const auto& each) { return each->Id(); });
    game.Tap(&game.WaitFor("Hud/Heroes")->Child(static_cast<int>(type - types.begin())));
    game.WaitUntilIdle();
}

void PressStartRaid(GameDriver& game) {
    game.WaitUntilIdle();
    game.Tap("Hud/StartRaid");
}

void StartRaidFromMap(GameDriver& game) {
    // The name has to be read before the press, since the wait ends when the current scene differs
    // from it.
    const std::string map = GameDriver::App().CurrentScene();
    PressStartRaid(game);
    game.WaitUntil([&] { return GameDriver::App().CurrentScene() != map; }, "the raid's scene");
}

// The order of the cases is the order of priority: a reward or a tutorial message comes before the
// area behind it. A step may do only half of a task. While the beach is unexplored, one call opens
// its window and the next presses Explore. Without a start-raid button the beach is selected
// again, and only the call that starts the raid returns false.
bool PlayMapTutorialStep(GameDriver& game) {
    game.WaitUntilIdle();
    for (const char* button : {"Reward/Collect", "Tutorial/TapToContinue"}) {
        if (GameDriver::CanTap(button)) {
            game.Tap(button);
            return true;
        }
    }
    if (MapArea("Beach").State == vyk::WorldMapAreaState::VISIBLE) {
        if (GameDriver::CanTap("AreaWindow/Explore")) {
            game.Tap("AreaWindow/Explore");
        } else {
            SelectArea(game, "Beach");
        }
        return true;
    }
    if (!GameDriver::Find("Hud/StartRaid")) {
        SelectArea(game, "Beach");
        return true;
    }
    StartRaidFromMap(game);
    return false;
}

void PlayMapTutorial(GameDriver& game) {
    constexpr int MOST_STEPS = 20;
    for (int step = 0; PlayMapTutorialStep(game); ++step) {
        // Steps count from 0, so 20 of them may succeed and the 21st throws. Without this limit, a
        // tutorial that is stuck would loop for ever.
        if (step == MOST_STEPS) {
            throw PlayFailure("The map's tutorial does not move on");
        }
    }
}

} // namespace tarnwick::test
