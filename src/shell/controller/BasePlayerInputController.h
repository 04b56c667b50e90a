#pragma once

#include "engine/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Waits.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "shell/controller/BaseCameraAwareController.h"

namespace tarnwick::vyk {

/// Turns a single finger on the scene into at most one gesture hook a frame. Input is off until the camera is ready,
/// and while the animation sequencer plays; gestures made meanwhile are lost.
template <class TPlayerInputContext, class TDataContext>
class BasePlayerInputController : public BaseCameraAwareController<TPlayerInputContext, TDataContext>,
                                  public virtual IPlayerInputController {
public:
    using TCamera = typename TPlayerInputContext::CameraType;

    void Fields(core::FieldTable& fields) override {
        fields("selectionLayerMask", selectionLayerMask)("maxRaycastDistance", maxRaycastDistance);
        fields("longFingerDownPeriod", longFingerDownPeriod);
    }

    void OnPlayerInputContextReady(ISceneController& controller) override {
        BaseCameraAwareController<TPlayerInputContext, TDataContext>::OnPlayerInputContextReady(controller);
        this->Sequencer().OnAnimationStart.Subscribe(this, &BasePlayerInputController::DisableInput);
        this->Sequencer().OnAnimationStop.Subscribe(this, &BasePlayerInputController::EnableInput);
    }

    bool IsInputEnabled() const final { return inputEnabled; }
    void EnableInput() { inputEnabled = true; }
    void DisableInput() { inputEnabled = false; }

protected:
    /// A finger that has come at least as far as this is long makes no tap.
    static constexpr engine::Vec2 SWIPE_THRESHOLD{30, 30};

    /// The one finger is held.
    virtual void OnFingerSet(std::span<const engine::Finger> /*fingers*/) {}
    /// It was lifted within the threshold.
    virtual void OnFingerUp(const engine::Finger& /*finger*/) { StopWaitingForLongFingerDown(); }
    virtual void OnFingerDown(const engine::Finger& finger) { StartWaitingForLongFingerDown(finger); }
    virtual void OnFingerSwipe(const engine::Finger& /*finger*/) {}
    virtual void OnLongFingerDown(const engine::Finger& /*finger*/) { StopWaitingForLongFingerDown(); }

    /// On the nearest object under the finger, or on its nearest ancestor that has one.
    template <class TComponent> core::Handle<TComponent> GetComponentUnderFinger(const engine::Finger& finger) const {
        std::array<engine::RaycastHit, 1> nearest;
        const engine::Ray ray = this->mainCamera->ScreenToRay(finger.ScreenPosition);
        if (engine::Raycast(ray, nearest, maxRaycastDistance, selectionLayerMask) == 0) {
            return nullptr;
        }
        return nearest[0].object->template GetComponentInParents<TComponent>();
    }

    void StartWaitingForLongFingerDown(const engine::Finger& finger) {
        longFingerDownRoutine =
            this->StartRoutine(engine::After(longFingerDownPeriod, [this, finger] { OnLongFingerDown(finger); }));
    }
    void StopWaitingForLongFingerDown() { std::exchange(longFingerDownRoutine, {}).Stop(); }

    void OnCameraReady(TCamera& /*cameraView*/) override { EnableInput(); }

    void OnFrame() override {
        if (!inputEnabled) {
            return;
        }
        const auto fingers = engine::Engine::Current().System<engine::Gestures>().SceneFingers();
        if (fingers.size() != 1) {
            return;
        }
        const engine::Finger& finger = fingers.front();
        if (finger.Swipe) {
            OnFingerSwipe(finger);
        } else if (finger.Down) {
            OnFingerDown(finger);
        } else if (finger.Up) {
            OnFingerLifted(finger);
        } else if (finger.Held) {
            OnFingerSet(fingers);
        }
    }

private:
    void OnFingerLifted(const engine::Finger& finger) {
        code::Log::log(code::LogPrefix::INPUT, "BasePlayerInputController.finger.Up");
        if (glm::dot(finger.SwipeScaledDelta, finger.SwipeScaledDelta) < glm::dot(SWIPE_THRESHOLD, SWIPE_THRESHOLD)) {
            code::Log::log(code::LogPrefix::INPUT, "swipe threshold not exceeded, call OnFingerUp");
            OnFingerUp(finger);
        } else {
            code::Log::log(code::LogPrefix::INPUT, "swipe threshold exceeded, OnFingerUp cancelled");
        }
    }

    engine::LayerMask selectionLayerMask;
    float maxRaycastDistance = 0;
    /// In seconds.
    float longFingerDownPeriod = 1;
    bool inputEnabled = false;
    core::Routine longFingerDownRoutine;
};

} // namespace tarnwick::vyk
