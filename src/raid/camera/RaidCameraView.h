#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "shell/view/BaseCameraView.h"

namespace tarnwick::vyk {

class HeroView;
class RaidDataContext;
class TowerView;

/// The raid's camera, which keeps two targets in frame: one low on the tower, and one that it looks up to. It is ready
/// at the end of every focus on a tower.
class RaidCameraView : public BaseCameraView<RaidPlayerInputContext> {
public:
    void Fields(core::FieldTable& fields) override;

    float TurnAngle() const override;
    void MoveCameraByScreenDelta(float xDelta, float yDelta) override { MoveByScreenDelta(xDelta, yDelta); }
    void AnimateCameraTurn(float angle, float duration) override { AnimateTurn(angle, duration); }
    void AnimateHeroAttack() override;
    void SetBackgroundColor(engine::Color color);

private:
    static constexpr float FLYOVER_DURATION_PER_TOWER = 1;

    code::FieldSetNotifier<RaidPlayerInputContext>& ContextToWaitFor() const override;
    void MakeCameraReady() override;
    void OnFrame() override;

    void DoFlyover(const IRaidView& raidView, core::Action onFinish);
    void FocusOnFirstTower();
    void FocusOn(const core::Handle<TowerView>& tower);
    engine::Tween MoveTargets(engine::Vec3 first, engine::Vec3 second, float duration) const;
    float FocusDuration() const;
    void OnHeroReachedTower(const core::Handle<ITowerView>& tower);

    void OnMoveByScreenDelta(float xDelta, float yDelta);
    void RaiseTargets(float rise);
    void TurnCamera(float xDelta);
    void OnAnimateTurn(float angle, float duration);

    void SwitchToHeroCamera();
    void SwitchToRaidCamera();
    void SwitchCamera(bool toHero, std::string name);

    core::Handle<engine::VirtualCamera> vCam;
    core::Handle<engine::SceneObject> firstCameraTarget;
    core::Handle<engine::SceneObject> secondCameraTarget;
    core::Handle<engine::TargetGroup> targetGroup;
    /// Of a drag: in units, and in degrees, a second.
    float movementSpeed = 0;
    float rotationSpeed = 0;

    /// Empty once the raid is quit, which may be while an animation plays.
    core::Handle<RaidDataContext> raid;
    core::Handle<HeroView> hero;
    /// Empty while the camera is on its way to a tower.
    core::Handle<TowerView> towerInFocus;
    /// What a drag keeps the targets between.
    engine::Vec3 lowestTargetPosition{0};
    engine::Vec3 highestTargetPosition{0};
    engine::Vec3 initialRotation{0};
};

} // namespace tarnwick::vyk
