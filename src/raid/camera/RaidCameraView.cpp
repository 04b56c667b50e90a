/*
 * Moves a raid's camera by moving two target objects in a target group, and turns it by rotating
 * the virtual camera itself. MakeCameraReady subscribes to the raid, the hero and the input, then
 * flies over the towers or goes straight to the current one. The hero's arrival at a tower queues
 * a turn back, whose end shows the tower and queues the focus, whose end reports the camera ready.
 * Drags and shakes act at once, outside that queue. The raid may be gone when a queued step ends,
 * so the steps that lead to a focus check it first.
 */
#include "raid/camera/RaidCameraView.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "raid/figure/HeroView.h"
#include "raid/tower/TowerView.h"
#include "rules/actor/HeroModel.h"
#include "rules/context/RaidDataContext.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/RaidModel.h"
#include "shell/view/ObjectOf.h"

namespace tarnwick::vyk {

void RaidCameraView::Fields(core::FieldTable& fields) {
    fields.Required("vCam", vCam).Required("targetGroup", targetGroup);
    fields.Required("firstCameraTarget", firstCameraTarget).Required("secondCameraTarget", secondCameraTarget);
    fields("movementSpeed", movementSpeed)("rotationSpeed", rotationSpeed);
}

code::FieldSetNotifier<RaidPlayerInputContext>& RaidCameraView::ContextToWaitFor() const {
    return gameContext->RaidUserInputContext;
}

void RaidCameraView::MakeCameraReady() {
    raid = gameContext->RaidContext.Value();
    hero = inputContext->Hero.Value().Cast<HeroView>();
    initialRotation = engine::ToEuler(vCam->Object().Rotation());
    targetGroup->AddMember(firstCameraTarget, 1, 1);
    targetGroup->AddMember(secondCameraTarget, 1, 1);

    MoveByScreenDelta.Subscribe(this, &RaidCameraView::OnMoveByScreenDelta);
    AnimateTurn.Subscribe(this, &RaidCameraView::OnAnimateTurn);
    hero->ReachedTower.Subscribe(this, &RaidCameraView::OnHeroReachedTower);
    raid->Raid->Completed.Subscribe(this, &RaidCameraView::SwitchToHeroCamera);
    // In the tutorial area a defeat does not change the camera, and so there is no reset to change
    // it back for. Completion switches to the hero's camera in both cases.
    if (!Locator->Get<TutorialService>()->IsCurrentRaidInTutorialArea()) {
        raid->Raid->HeroDefeated.Subscribe(this, &RaidCameraView::SwitchToHeroCamera);
        raid->Hero->Reset.Subscribe(this, &RaidCameraView::SwitchToRaidCamera);
    }

    // Both ways end in FocusOnFirstTower, so the camera gets ready through the same focus with or
    // without a flyover.
    if (inputContext->Raid->NeedsFlyover()) {
        DoFlyover(*inputContext->Raid.Value(), [this] { FocusOnFirstTower(); });
    } else {
        FocusOnFirstTower();
    }
}

void RaidCameraView::DoFlyover(const IRaidView& raidView, core::Action onFinish) {
    BeginFlyover();
    const auto last = raidView.TowerViews.back().Cast<TowerView>();
    const auto current = raidView.CurrentTower().Cast<TowerView>();
    // The targets jump to the last tower at once, and the queued tween then brings them back to
    // the current one. With three towers that takes a duration of 3.
    firstCameraTarget->SetPosition(last->LowestPosition());
    secondCameraTarget->SetPosition(last->HighestPosition());

    const float duration = static_cast<float>(raidView.TowerViews.size()) * FLYOVER_DURATION_PER_TOWER;
    animationSequencer->EnqueueAnimation(
        code::TweenAnimationProvider(MoveTargets(current->LowestPosition(), current->HighestPosition(), duration),
                                     "raid camera flyover", {}, std::move(onFinish)));
}

void RaidCameraView::FocusOnFirstTower() {
    if (raid) {
        FocusOn(inputContext->Raid->CurrentTower().Cast<TowerView>());
    }
}

void RaidCameraView::FocusOn(const core::Handle<TowerView>& tower) {
    // These bounds hold from the moment the focus is queued. The second target goes to the tower's
    // focus position rather than to its top, and a drag may then raise it until it is near the
    // top.
    lowestTargetPosition = tower->LowestPosition();
    highestTargetPosition = tower->HighestPosition();
    vCam->FramedWidth = tower->Ground().FramedWidth();
    const auto onFocused = [this, tower] {
        if (raid) {
            // Set only when the move has ended, so that OnFrame does not shift the targets while
            // the tween is still placing them.
            towerInFocus = tower;
            OnReady();
            FocusOnTower(raid->ActiveTower);
        }
    };
    animationSequencer->EnqueueAnimation(
        code::TweenAnimationProvider(MoveTargets(lowestTargetPosition, tower->FocusPosition(), FocusDuration()),
                                     "raid camera focus on tower", {}, onFocused));
}

// Join runs the second move alongside the first, so both targets arrive together.
engine::Tween RaidCameraView::MoveTargets(engine::Vec3 first, engine::Vec3 second, float duration) const {
    return engine::Sequence(this)
        .Append(engine::tween::Move(*firstCameraTarget, first, duration).SetEase(engine::Ease::IN_SINE))
        .Join(engine::tween::Move(*secondCameraTarget, second, duration).SetEase(engine::Ease::IN_SINE));
}

float RaidCameraView::FocusDuration() const {
    return IsHeroAlive() ? 0.5F : 0.1F;
}

void RaidCameraView::OnHeroReachedTower(const core::Handle<ITowerView>& tower) {
    if (!raid) {
        return;
    }
    // Stops OnFrame from following the tower he has left. It stays empty through the turn and the
    // move, until FocusOn's callback fills it again.
    towerInFocus = nullptr;
    const auto onRotated = [this, tower] {
        if (raid) {
            tower->Show();
            FocusOn(tower.Cast<TowerView>());
        }
    };
    animationSequencer->EnqueueAnimation(
        code::TweenAnimationProvider(engine::tween::LocalRotate(vCam->Object(), initialRotation, FocusDuration()),
                                     "raid camera rotates to initial position", {}, onRotated));
}

// Collapses shorten the tower. The view comes down with it, or it would be left looking at the sky.
void RaidCameraView::OnFrame() {
    if (!towerInFocus) {
        return;
    }
    const engine::Vec3 top = towerInFocus->HighestPosition();
    // The exchange stores the new top even when the method returns here, so each frame compares
    // with the frame before, and the bound for drags stays current.
    if (std::exchange(highestTargetPosition, top).y <= top.y) {
        return;
    }
    // The targets come down by what the upper one stands above the new top, but no further than
    // the lower one has room for. With the top at 7, the upper target at 9, the lower at 3 and its
    // bound at 1, both differences are 2 and both targets sink by 2. With the bound at 2 they sink
    // by 1. A negative difference moves nothing.
    const float excess = secondCameraTarget->Position().y - top.y;
    const float roomBelow = firstCameraTarget->Position().y - lowestTargetPosition.y;
    RaiseTargets(-std::max(0.0F, std::min(excess, roomBelow)));
}

void RaidCameraView::OnMoveByScreenDelta(float xDelta, float yDelta) {
    // Only the direction of the drag counts, not its length, so the speeds hold for short and long
    // drags alike. A zero delta stays zero and moves nothing. A positive y lowers the targets.
    const engine::Vec2 direction = engine::NormalizedOrZero(engine::Vec2(xDelta, yDelta));
    const float rise = -direction.y * movementSpeed * GetEngine().Time.DeltaTime;
    // Only the bound that the drag moves towards counts, so that a target that a shake has left outside can return.
    if (rise > 0 ? secondCameraTarget->Position().y + rise < highestTargetPosition.y
                 : firstCameraTarget->Position().y + rise > lowestTargetPosition.y) {
        RaiseTargets(rise);
    }
    TurnCamera(direction.x);
}

// Both targets move by the same amount, which keeps the distance between them and so the tilt of
// the view.
void RaidCameraView::RaiseTargets(float rise) {
    for (const auto& target : {firstCameraTarget, secondCameraTarget}) {
        target->SetPosition(target->Position() + engine::UP * rise);
    }
}

void RaidCameraView::TurnCamera(float xDelta) {
    const float angle = rotationSpeed * xDelta * GetEngine().Time.DeltaTime;
    // The turn is multiplied on the left, so it goes about the world's vertical axis, whatever the
    // camera's tilt.
    vCam->Object().SetRotation(engine::AngleAxis(angle, engine::UP) * vCam->Object().Rotation());
}

float RaidCameraView::TurnAngle() const {
    return engine::ToEuler(vCam->Object().LocalRotation()).y;
}

void RaidCameraView::OnAnimateTurn(float angle, float duration) {
    engine::tween::RotateAboutWorldAxes(vCam->Object(), {0, angle, 0}, duration).Play();
}

// Played at once rather than queued: HeroView calls this as its attack animation ends. The shake
// leaves the depth of the targets alone.
void RaidCameraView::AnimateHeroAttack() {
    for (const auto& target : {firstCameraTarget, secondCameraTarget}) {
        engine::tween::ShakePosition(*target, {0.5F, 0.5F, 0}, 0.5F, 20, 90).Play();
    }
}

void RaidCameraView::SetBackgroundColor(engine::Color color) {
    Object().GetComponent<engine::Camera>()->ClearColor = color;
}

void RaidCameraView::SwitchToHeroCamera() {
    SwitchCamera(true, "raid camera switches to hero camera");
}

void RaidCameraView::SwitchToRaidCamera() {
    SwitchCamera(false, "hero camera switches to raid camera");
}

void RaidCameraView::SwitchCamera(bool toHero, std::string name) {
    // Queued, so that the animations already waiting are still seen through the old camera. The
    // hero's camera is switched as an object, but here just the Camera component is, which leaves
    // this view's own object active.
    animationSequencer->EnqueueAnimation(code::ScriptAnimationProvider({}, 0, this, std::move(name), [this, toHero] {
        hero->Camera().SetActive(toHero);
        Object().GetComponent<engine::Camera>()->SetEnabled(!toHero);
    }));
}

} // namespace tarnwick::vyk
