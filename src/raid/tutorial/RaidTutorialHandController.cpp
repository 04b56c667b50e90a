/*
 * Counts how long the game has been waiting for the player and, once that exceeds the configured
 * patience, shows either a tapping hand at a screen point or a hand that slides along a drag
 * track. The hint decides where the point comes from: the turn button, the prompt, or the next
 * room to enter. An empty point stands for a drag, so the result of TapPoint alone chooses between
 * the two hands. The raid's model decides which room is best, while the scene's views tell where
 * its front room is on the screen.
 */
#include "raid/tutorial/RaidTutorialHandController.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "raid/camera/Facing.h"
#include "raid/figure/ActorView.h"
#include "raid/tutorial/RaidTutorialPlayerInputController.h"
#include "rules/actor/ActorType.h"
#include "rules/actor/HeroModel.h"
#include "rules/actor/HpOperations.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidModel.h"
#include "rules/section/SectionModel.h"

#include <algorithm>

namespace tarnwick::vyk {

namespace {

/// In degrees. From further round, the walls hide the numbers.
constexpr float WIDEST_READABLE_ANGLE = 50;

enum class Prospect { EMPTY, BEATABLE, TOO_STRONG };

// One undefeated actor against whom the operation yields zero or less makes the whole room too
// strong, whatever the others yield. Defeated actors are passed over, so a room with nobody else
// in it counts as empty.
Prospect ProspectOf(const Room& room, const Actor& hero) {
    Prospect prospect = Prospect::EMPTY;
    for (const auto& actor : room.Actors) {
        if (actor->ActorState == ActorState::DEFEATED) {
            continue;
        }
        if (actor->ActorType->Operation->Do(hero, *actor) <= 0) {
            return Prospect::TOO_STRONG;
        }
        prospect = Prospect::BEATABLE;
    }
    return prospect;
}

/// The room to enter next: one that he can win, if possible without a turn; or else an empty one, from which he can
/// get at the rest of his own floor.
const Room* BestRoom(const RaidDataContext& raid) {
    const Room* best = nullptr;
    int bestMerit = 0;
    for (const auto& section : raid.Raid->Entity->TowerAt(raid.ActiveTower).Sections) {
        // The hero's own floor is no candidate, since the hint is about entering another one.
        if (raid.HeroSection && raid.HeroSection->Entity == section) {
            continue;
        }
        for (const auto& room : section->Rooms) {
            const Prospect prospect = ProspectOf(*room, *raid.Hero->Entity);
            // Beatable rooms score 4 in the active column and 3 elsewhere, empty ones 2 and 1, so
            // a fight that needs a turn still beats an empty room in front. Among equals the first
            // one found stays. The result is null when every candidate is too strong.
            const int merit = (prospect == Prospect::BEATABLE ? 3 : 1) + (room->Column == raid.ActiveColumn ? 1 : 0);
            if (prospect != Prospect::TOO_STRONG && merit > bestMerit) {
                best = room.Get();
                bestMerit = merit;
            }
        }
    }
    return best;
}

const engine::SceneObject& HeroObject() {
    return ObjectOf(BaseController::Game().RaidUserInputContext->Hero.Value());
}

engine::Vec2 OnScreen(const engine::SceneObject& object, engine::Vec3 offset) {
    return engine::Camera::Main()->WorldToScreen(object.ToWorld(offset));
}

} // namespace

void RaidTutorialHandController::Fields(core::FieldTable& fields) {
    fields("hint", hint)("patience", patience).Required("input", input).Required("turnButton", turnButton);
    fields.Required("continuePrompt", continuePrompt)("promptSpot", promptSpot)("targetOffset", targetOffset);
    fields.Required("tapHand", tapHand)("hiddenBy", hiddenBy);
    fields.Required("dragTrack", dragTrack).Required("dragHand", dragHand);
    fields("dragReach", dragReach)("dragPeriod", dragPeriod);
}

void RaidTutorialHandController::OnLateFrame() {
    const bool isCovered = hiddenBy && hiddenBy->IsActiveInHierarchy();
    const bool isWaiting = input->IsRaidInPlay() && input->IsInputEnabled() && !isCovered;
    // An interruption drops the count to zero, so the player gets the full patience again
    // afterwards.
    idleSeconds = isWaiting ? idleSeconds + GetEngine().Time.DeltaTime : 0;
    const bool isShown = idleSeconds > patience;
    const auto point = isShown ? TapPoint() : std::nullopt;

    tapHand->SetActive(point.has_value());
    dragTrack->SetActive(isShown && !point);
    if (point) {
        tapHand->SetPosition({*point, 0});
    } else if (isShown) {
        // Counted from the moment the hand appears, so that the slide starts at its right end.
        Slide(idleSeconds - patience);
    }
}

std::optional<engine::Vec2> RaidTutorialHandController::TapPoint() const {
    switch (hint) {
    case RaidTutorialHint::NEXT_MOVE:
        return NextMovePoint();
    case RaidTutorialHint::CONTINUE:
        return PromptPoint();
    case RaidTutorialHint::TURN:
        return turnButton->Position();
    case RaidTutorialHint::DRAG:
        break;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> RaidTutorialHandController::NextMovePoint() const {
    // Returning nothing here makes OnLateFrame show the drag hand, which asks the player to bring
    // the camera round first.
    if (AngleFromFront(HeroObject(), engine::Camera::Main()->Object().Position()) > WIDEST_READABLE_ANGLE) {
        return std::nullopt;
    }
    const auto raid = CurrentRaid(Locator());
    const Room* room = BestRoom(*raid);
    if (room != nullptr && room->Column == raid->ActiveColumn) {
        return FrontRoomPoint(*room->Section);
    }
    // Reached when the best room is in another column, and also when there is no room to
    // recommend.
    return turnButton->Position();
}

engine::Vec2 RaidTutorialHandController::FrontRoomPoint(const Section& section) const {
    // The views keep the order that the rooms had before any turn.
    const int width = static_cast<int>(section.Rooms.size());
    // Undoes the floor's turns to find the view's index. With 4 rooms, active column 1 and 3
    // turns, (1 - 3 + 4) % 4 gives 2. The added width keeps the sum from going negative as long as
    // the turns exceed the active column by no more than one width.
    const int index = (CurrentRaid(Locator())->ActiveColumn - section.Turns + width) % width;
    const auto view = Game().RaidUserInputContext->Raid->CurrentTower()->SectionViews.at(section.Row);
    engine::SceneObject& room = ObjectOf(view->RoomByIndex(index));
    // A beaten enemy has flown off, out of the room: where it went is nothing to tap.
    const auto actors = room.GetComponentsInChildren<ActorView>();
    const auto standing = std::ranges::find_if(actors, [](const auto& actor) { return actor->ShowsHP(); });
    return OnScreen(standing == actors.end() ? room : (*standing)->Object(), targetOffset);
}

engine::Vec2 RaidTutorialHandController::PromptPoint() const {
    const engine::Rect prompt = engine::RectTransform::Of(*continuePrompt)->ScreenRect().value();
    return prompt.min + prompt.Size() * promptSpot.share;
}

void RaidTutorialHandController::Slide(float seconds) const {
    // The hand rests for the first and last tenth of each period and then jumps back to the start.
    // With a period of 2 seconds it rests for 0.2, passes the middle at 1 and stands still again
    // from 1.8. The period must not be zero.
    const float way = glm::smoothstep(0.1F, 0.9F, glm::fract(seconds / dragPeriod));
    dragHand->SetLocalPosition({std::lerp(dragReach, -dragReach, way), 0, 0});
}

} // namespace tarnwick::vyk
