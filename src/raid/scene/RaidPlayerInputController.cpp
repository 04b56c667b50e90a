#include "raid/scene/RaidPlayerInputController.h"

#include "framework/audio/AudioSoundSO.h"
#include "framework/audio/IAudioService.h"
#include "raid/camera/Facing.h"
#include "rules/raid/RaidModel.h"
#include "rules/section/SectionService.h"

namespace tarnwick::vyk {

void RaidPlayerInputController::Fields(core::FieldTable& fields) {
    BasePlayerInputController::Fields(fields);
    fields("sectionWrongSideClicked", sectionWrongSideClicked);
}

void RaidPlayerInputController::OnPlayerInputContextReady(ISceneController& controller) {
    BasePlayerInputController::OnPlayerInputContextReady(controller);
    hero = inputContext->Hero.Value();
    hero->MoveToTower.Subscribe(this, &RaidPlayerInputController::OnHeroMoveToTower);
    hero->EntersSection.Subscribe(this, &RaidPlayerInputController::OnHeroEntersSection);
    camera->BeginFlyover.Subscribe(this, &RaidPlayerInputController::DisableInput);
}

void RaidPlayerInputController::OnFrame() {
    if (!IsRaidInPlay()) {
        return;
    }
    if (std::ranges::any_of(GetEngine().System<engine::Gestures>().Fingers(), &engine::Finger::Down)) {
        draggedAngle = 0;
    }
    const float angleBefore = camera->TurnAngle();
    BasePlayerInputController::OnFrame();
    draggedAngle += std::remainder(camera->TurnAngle() - angleBefore, 360.0F);
}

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
    if (HeroFaceTurnedTowardsCamera()) {
        section->HeroDropIn();
    } else {
        Service<code::IAudioService>().PlaySound(sectionWrongSideClicked, code::SoundCallback(), true);
    }
}

void RaidPlayerInputController::OnFingerSwipe(const engine::Finger& finger) {
    code::Log::log(code::LogPrefix::INPUT, "RaidPlayerInputController.OnFingerSwipe!!!!");
    if (const int direction = GetSectionTurnDirection(finger); direction != 0) {
        TakeBackDrag();
        TurnCurrentSection(direction);
    }
}

void RaidPlayerInputController::OnFingerSet(std::span<const engine::Finger> fingers) {
    if (IsDragging(fingers.front())) {
        const engine::Vec2 delta = engine::Gestures::ScreenDelta(fingers);
        camera->MoveCameraByScreenDelta(delta.x, delta.y);
    }
}

void RaidPlayerInputController::TurnCurrentSection(int direction) {
    if (IsRaidInPlay() && inputContext->CurrentHeroSection) {
        inputContext->CurrentHeroSection->Turn(direction, HeroFaceTurnedTowardsCamera());
    }
}

bool RaidPlayerInputController::IsRaidInPlay() const {
    return inputContext && dataContext && !dataContext->Raid->IsCompleted && IsHeroAlive();
}

bool RaidPlayerInputController::HeroFaceTurnedTowardsCamera() const {
    constexpr float QUARTER_TURN = 90;
    return AngleFromFront(ObjectOf(hero), mainCamera->Object().Position()) < QUARTER_TURN;
}

bool RaidPlayerInputController::IsDragging(const engine::Finger& finger) {
    return glm::dot(finger.SwipeScaledDelta, finger.SwipeScaledDelta) > glm::dot(SWIPE_THRESHOLD, SWIPE_THRESHOLD);
}

int RaidPlayerInputController::GetSectionTurnDirection(const engine::Finger& finger) {
    return -static_cast<int>(glm::sign(finger.SwipeScaledDelta.x));
}

void RaidPlayerInputController::OnHeroMoveToTower(const core::Handle<ITowerView>& /*tower*/) {
    DisableInput();
}

void RaidPlayerInputController::OnHeroEntersSection(const core::Handle<ISectionView>& section) {
    inputContext->CurrentHeroSection = section;
}

} // namespace tarnwick::vyk
