/*
 * Turns touches into moves of the hero, of his floor and of the camera. While the raid is in play,
 * OnFrame notes the floor under a new finger and measures how far the base class's frame turns the
 * camera. A tap is checked against the noted press, and a swipe uses the measured angle to undo
 * its own drag. The floor that a swipe or a turn button turns is the one that OnHeroEntersSection
 * stored last.
 */
#include "raid/scene/RaidPlayerInputController.h"

#include "engine/ui/UISystem.h"
#include "framework/audio/AudioSoundSO.h"
#include "framework/audio/IAudioService.h"
#include "raid/camera/Facing.h"
#include "raid/tower/SectionView.h"
#include "rules/raid/RaidModel.h"
#include "rules/section/SectionService.h"

namespace tarnwick::vyk {

void RaidPlayerInputController::Fields(core::FieldTable& fields) {
    BasePlayerInputController::Fields(fields);
    fields("sectionWrongSideClicked", sectionWrongSideClicked);
}

// The hero is kept from here on, because HeroFaceTurnedTowardsCamera measures from his object
// whenever a tap or a turn is answered.
void RaidPlayerInputController::OnPlayerInputContextReady(ISceneController& controller) {
    BasePlayerInputController::OnPlayerInputContextReady(controller);
    hero = inputContext->Hero.Value();
    hero->MoveToTower.Subscribe(this, &RaidPlayerInputController::OnHeroMoveToTower);
    hero->EntersSection.Subscribe(this, &RaidPlayerInputController::OnHeroEntersSection);
    camera->BeginFlyover.Subscribe(this, &RaidPlayerInputController::DisableInput);
}

// The press is noted before the base class's frame runs, so that a tap handled in there is judged
// by where the floor stood at touch-down.
void RaidPlayerInputController::OnFrame() {
    if (!IsRaidInPlay()) {
        return;
    }
    // A finger going down anywhere starts the count again, even while another is still dragging.
    if (std::ranges::any_of(GetEngine().System<engine::Gestures>().Fingers(), &engine::Finger::Down)) {
        draggedAngle = 0;
    }
    for (const engine::Finger& finger : GetEngine().System<engine::Gestures>().SceneFingers()) {
        if (finger.Down) {
            const auto section = GetComponentUnderFinger<ISectionView>(finger);
            // A finger that goes down beside the floors is noted too, with an empty section, so
            // that sliding onto a floor and lifting there is no tap on it. With several new
            // fingers the last one is kept.
            press = Press{finger.Id, section, section ? PixelOf(section) : engine::Vec2(0)};
        }
    }
    const float angleBefore = camera->TurnAngle();
    BasePlayerInputController::OnFrame();
    // The remainder takes the short way round the circle: a turn from 350 to 10 degrees differs by
    // -340 but counts as 20.
    draggedAngle += std::remainder(camera->TurnAngle() - angleBefore, 360.0F);
}

// Turns the camera back by what the finger has dragged it, but only if the hero's floor can
// rotate. Otherwise the swipe turns no floor, and the camera stays where the drag took it.
void RaidPlayerInputController::TakeBackDrag() {
    constexpr float DURATION = 0.3F;
    const auto section = dataContext->HeroSection;
    if (section && Service<SectionService>().IsSectionAbleToRotate(*section)) {
        camera->AnimateCameraTurn(-draggedAngle, DURATION);
    }
}

void RaidPlayerInputController::OnFingerDown(const engine::Finger& /*finger*/) {
    code::Log::log(code::LogPrefix::INPUT, "RaidPlayerInputController.OnFingerDown!!!!");
}

void RaidPlayerInputController::OnFingerUp(const engine::Finger& finger) {
    code::Log::log(code::LogPrefix::INPUT, "RaidPlayerInputController.OnFingerUp!!!!");
    const auto section = GetComponentUnderFinger<ISectionView>(finger);
    if (!section) {
        return;
    }
    // This comes before the check of the hero's side, so a tap on a floor that has moved away
    // makes no sound either.
    if (!IsAimedAtWhatIsUnderIt(finger, section)) {
        code::Log::log(code::LogPrefix::INPUT, "the floor under the finger has moved since it went down");
        return;
    }
    if (HeroFaceTurnedTowardsCamera()) {
        section->HeroDropIn();
    } else {
        Service<code::IAudioService>().PlaySound(sectionWrongSideClicked, code::SoundCallback(), true);
    }
}

// Three cases are told apart: a sinking floor is refused whatever the press was, a finger without
// a noted press is accepted, and any other must lift over the floor that it pressed, with that
// floor nearly still.
bool RaidPlayerInputController::IsAimedAtWhatIsUnderIt(const engine::Finger& finger,
                                                       const core::Handle<ISectionView>& section) const {
    // So far a floor may seem to move while the camera eases to rest, and still be the one that the finger is on.
    constexpr float STILL_SHARE_OF_SCREEN = 0.02F;
    if (const auto view = section.Cast<SectionView>(); view && view->IsSinking()) {
        return false;
    }
    if (!press || press->finger != finger.Id) {
        return true;
    }
    // The limit grows with the height of the screen: at a height of 1000, a floor that has shifted
    // by 19 still counts and one that has shifted by 21 does not.
    const float still = STILL_SHARE_OF_SCREEN * engine::UISystem::Current().GetScreen().size.y;
    return press->section == section && glm::distance(press->pixel, PixelOf(section)) < still;
}

engine::Vec2 RaidPlayerInputController::PixelOf(const core::Handle<ISectionView>& section) const {
    return mainCamera->WorldToScreen(ObjectOf(section).Position());
}

void RaidPlayerInputController::OnFingerSwipe(const engine::Finger& finger) {
    code::Log::log(code::LogPrefix::INPUT, "RaidPlayerInputController.OnFingerSwipe!!!!");
    if (const int direction = GetSectionTurnDirection(finger); direction != 0) {
        // The drag is taken back before the floor is turned, so whether the floor can rotate is
        // asked of its state before this swipe.
        TakeBackDrag();
        TurnCurrentSection(direction);
    }
}

// Needs at least one finger. The first alone decides whether this is a drag, but the camera moves
// by the delta of them all.
void RaidPlayerInputController::OnFingerSet(std::span<const engine::Finger> fingers) {
    if (IsDragging(fingers.front())) {
        const engine::Vec2 delta = engine::Gestures::ScreenDelta(fingers);
        camera->MoveCameraByScreenDelta(delta.x, delta.y);
    }
}

// The turn buttons can call this without passing through OnFrame, so it checks for itself that the
// raid is in play. It does nothing until the hero has entered a floor.
void RaidPlayerInputController::TurnCurrentSection(int direction) {
    if (IsRaidInPlay() && inputContext->CurrentHeroSection) {
        inputContext->CurrentHeroSection->Turn(direction, HeroFaceTurnedTowardsCamera());
    }
}

bool RaidPlayerInputController::IsRaidInPlay() const {
    // The contexts are tested first because the raid is read through dataContext. Before they are
    // set the answer is false, and OnFrame leaves at once.
    return inputContext && dataContext && !dataContext->Raid->IsCompleted && IsHeroAlive();
}

bool RaidPlayerInputController::HeroFaceTurnedTowardsCamera() const {
    constexpr float QUARTER_TURN = 90;
    return AngleFromFront(ObjectOf(hero), mainCamera->Object().Position()) < QUARTER_TURN;
}

bool RaidPlayerInputController::IsDragging(const engine::Finger& finger) {
    // Squared lengths are compared, which gives the same answer as the lengths without a square
    // root. The movement must be longer than the threshold, in whatever direction.
    return glm::dot(finger.SwipeScaledDelta, finger.SwipeScaledDelta) > glm::dot(SWIPE_THRESHOLD, SWIPE_THRESHOLD);
}

int RaidPlayerInputController::GetSectionTurnDirection(const engine::Finger& finger) {
    // Only the sign of the sideways part counts, however small it is: an x of 30 gives -1, an x of
    // -2 gives 1, and a purely vertical swipe gives 0.
    return -static_cast<int>(glm::sign(finger.SwipeScaledDelta.x));
}

void RaidPlayerInputController::OnHeroMoveToTower(const core::Handle<ITowerView>& /*tower*/) {
    DisableInput();
}

void RaidPlayerInputController::OnHeroEntersSection(const core::Handle<ISectionView>& section) {
    inputContext->CurrentHeroSection = section;
}

} // namespace tarnwick::vyk
