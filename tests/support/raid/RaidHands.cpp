/*
 * Plays a raid scene by touch while reading the rules' state to decide where to touch. Load puts
 * the raid into the shared game context and requests its scene, and WaitForInput then holds back
 * each gesture until the raid accepts it. Move asks a RaidPlayer for a decision and turns it into
 * a swipe or a tap, and Play repeats that to the end. The rules name a room by floor and column,
 * and the view lookups at the end find the object that shows it.
 */
#include "support/raid/RaidHands.h"

#include "raid/figure/HeroView.h"
#include "raid/scene/RaidInterfaces.h"
#include "raid/tower/RoomView.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/raid/RaidService.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "shell/config/WorldMapAssets.h"
#include "shell/view/ObjectOf.h"

namespace tarnwick::test {

namespace {

using engine::Vec2;

vyk::GameContext& Context() {
    return GameDriver::Service<vyk::GameContext>();
}

} // namespace

void RaidHands::Load(std::string_view areaType, int seed) {
    const auto& type = GameDriver::Asset<vyk::WorldMapAreaTypeSO>(areaType);
    auto& areas = GameDriver::Service<vyk::WorldMapAreaService>();
    const auto area = areas.GetModelById(areas.GetAreasFromContextByTypes({&type}).at(0)->Id);
    // The context must be complete before LoadScene: the current area, the seed and the hero's
    // type all describe the raid that the scene is to build. The seed goes into both the area and
    // the generation context, so that the two agree.
    Context().WorldMapContext->CurrentArea = area;
    area->Entity->Seed = seed;

    const auto raid = std::make_shared<vyk::RaidGenerationContext>();
    raid->Seed = seed;
    raid->HeroType = Context().WorldMapContext->Hero->Entity->HeroType;
    raid->RaidWorldMapArea = area->Entity;
    Context().RaidGenerationContext = raid;
    GameDriver::App().LoadScene(type.Settings->RaidGenerationSettings->RaidSceneName);
}

void RaidHands::Open(std::string_view areaType, int seed) {
    // A game that already runs is kept as it is, and only the raid is loaded into it.
    if (!game.IsRunning()) {
        game.PassTutorials();
        game.StartWithoutScene();
    }
    Load(areaType, seed);
    WaitForInput();
}

void RaidHands::WaitForInput() {
    game.WaitUntilIdle();
    game.WaitUntil(
        [] {
            // The controller may not exist yet while the scene is loading, hence the test for null
            // before the question.
            const auto input = GameDriver::FindComponent<vyk::IRaidPlayerInputController>();
            return input && input->IsInputEnabled();
        },
        "the raid to take input");
}

void RaidHands::Drop(int row) {
    // Shares of the screen's height that are clear of the interface.
    constexpr float LOWEST = 0.2F;
    constexpr float HIGHEST = 0.8F;
    WaitForInput();
    // A point of the world that stays fixed, while `height` projects it again at each call as the
    // camera moves. A floor at 0.9 of the screen's height is dragged down until it is below 0.8,
    // and then tapped where it is by that time.
    const engine::Vec3 middle = RoomViewInColumn(row).ToWorld({0, 0.9F, 0});
    const auto height = [&] { return GameDriver::ToScreen(middle).y / game.device.screen.size.y; };
    if (height() > HIGHEST) {
        DragUntil({0, -1}, [&] { return height() < HIGHEST; });
    } else if (height() < LOWEST) {
        DragUntil({0, 1}, [&] { return height() > LOWEST; });
    }
    game.TapInWorld(middle);
}

void RaidHands::Turn(int direction) {
    WaitForInput();
    const Vec2 size = game.device.screen.size;
    // The swipe starts on the side of the direction and runs the other way: for 1, the finger goes
    // from 65% of the width to 35%.
    const Vec2 half{size.x * 0.15F * static_cast<float>(direction), 0};
    game.Swipe(size / 2.0F + half, size / 2.0F - half);
}

void RaidHands::Circle(float degrees) {
    WaitForInput();
    const auto camera = Context().RaidUserInputContext->Camera.Value();
    // The camera turns by several degrees a frame, so it may pass the goal without coming near it.
    float angle = camera->TurnAngle();
    float turned = 0;
    DragUntil({glm::sign(degrees), 0}, [&] {
        // Adds up the change since the last call. The remainder keeps a step across the full
        // circle small: from 358 to 3 degrees counts as 5, not as -355. Multiplying by the sign
        // lets one test serve both ways, so a goal of -90 is met at -87.
        turned += std::remainder(camera->TurnAngle() - std::exchange(angle, camera->TurnAngle()), 360.0F);
        return (degrees - turned) * glm::sign(degrees) < 4;
    });
}

// The finger starts a quarter of the width behind the middle and can end about 35% beyond it: -25
// + 12 + 120 steps of 0.4. Running out of frames ends the drag without an error, so a caller that
// needs the condition must check it.
void RaidHands::DragUntil(Vec2 direction, const GameDriver::Condition& isDone) {
    using Phase = engine::TouchEvent::Phase;
    constexpr int MOST_FRAMES = 120;
    constexpr int RESTING_FRAMES = 20;
    const float width = game.device.screen.size.x;
    Vec2 point = game.device.screen.size / 2.0F - direction * (width * 0.25F);
    game.Touch(Phase::DOWN, point);
    // The first step is too long for a tap.
    point += direction * (width * 0.12F);
    // The first frame moves whatever the condition says, so that the long first step is always
    // sent.
    for (int frame = 0; frame == 0 || (frame < MOST_FRAMES && !isDone()); ++frame) {
        point += direction * (width * 0.004F);
        game.Touch(Phase::MOVE, point);
    }
    // The finger rests before it lifts, so that the drag does not end in mid-movement.
    game.RunFrames(RESTING_FRAMES);
    game.Touch(Phase::UP, point);
}

bool RaidHands::Move(const RaidPlayer& player) {
    // Checked before the player is asked, so a player never has to decide for a finished raid or a
    // dead hero.
    if (Raid().Raid->IsCompleted || !GameDriver::Service<vyk::RaidService>().IsCurrentHeroAlive()) {
        return false;
    }
    const auto move = player(GameDriver::App().AppLocator());
    if (!move) {
        return false;
    }
    if (move->kind == RaidMove::Kind::TURN) {
        Turn(move->direction);
    } else {
        Drop(move->row);
    }
    return true;
}

bool RaidHands::Play(const RaidPlayer& player) {
    constexpr int MOST_MOVES = 1000;
    for (int moves = 0; Move(player); ++moves) {
        // Stops a player that keeps giving moves which change nothing; 1000 moves may pass, and
        // the next one throws.
        if (moves == MOST_MOVES) {
            throw PlayFailure("The raid's moves have no effect");
        }
    }
    game.WaitUntilIdle();
    return Raid().Raid->IsCompleted;
}

vyk::RaidDataContext& RaidHands::Raid() {
    return *Context().RaidContext.Value();
}

engine::SceneObject& RaidHands::Hero() {
    return engine::Engine::Current().Scenes.ActiveScene()->GetComponentsInChildren<vyk::HeroView>(true).at(0)->Object();
}

const vyk::Tower& RaidHands::ActiveTower() {
    return Raid().Raid->Entity->TowerAt(Raid().ActiveTower);
}

engine::SceneObject& RaidHands::FloorView(int row) {
    return vyk::ObjectOf(Context().RaidUserInputContext->Raid->CurrentTower()->SectionViews.at(row));
}

engine::SceneObject& RaidHands::RoomViewInColumn(int row) {
    // The letter before the number keeps ids apart: "R2" is not the end of a name that ends in
    // "R12", while a bare "2" would be.
    const auto suffix = fmt::format("R{}", ActiveTower().SectionAt(row).RoomAt(Raid().ActiveColumn).Id);
    for (const auto& room : FloorView(row).GetComponentsInChildren<vyk::RoomView>(true)) {
        if (room->Name().ends_with(suffix)) {
            return room->Object();
        }
    }
    throw PlayFailure("No view shows the room " + suffix);
}

} // namespace tarnwick::test
