#pragma once

#include "raid/scene/RaidPlayerInputController.h"

namespace tarnwick::vyk {

/// The raid's input behind three gates, which the tutorial opens one by one, with the events that it waits for.
class RaidTutorialPlayerInputController : public RaidPlayerInputController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;
    void TurnCurrentSection(int direction) override;

    using RaidPlayerInputController::IsRaidInPlay;

    /// A finger has touched down.
    core::Signal<> OnTap;
    /// A drag has moved the camera; carries its turn angle.
    core::Signal<float> OnCameraTurn;
    core::Signal<> OnSectionTurn;

    bool FightingInputEnabled = false;
    /// Without it a drag still moves the camera up and down.
    bool CameraRotationInputEnabled = false;
    /// It gates swipes, not the turn buttons.
    bool SectionTurnInputEnabled = false;

protected:
    void OnFingerDown(const engine::Finger& finger) override;
    void OnFingerUp(const engine::Finger& finger) override;
    void OnFingerSet(std::span<const engine::Finger> fingers) override;
    void OnFingerSwipe(const engine::Finger& finger) override;

private:
    /// So that the tap which opens fighting does not itself start a fight.
    bool wasFightingInputEnabledOnFingerDown = false;
};

} // namespace tarnwick::vyk
