/*
 * Filters the fingers' input before the base raid input sees it, and raises the signals that drive
 * the tutorial. Touches go straight on, releases and swipes pass only while their gate is open,
 * and drags are handled here by moving the camera. Finger down and finger up work as a pair
 * through the remembered state of the fighting gate.
 */
#include "raid/tutorial/RaidTutorialPlayerInputController.h"

namespace tarnwick::vyk {

namespace {

using code::Log;
using code::LogPrefix;

const char* GateText(bool isOpen) {
    return isOpen ? "True" : "False";
}

} // namespace

void RaidTutorialPlayerInputController::OnPlayerInputContextReady(ISceneController& controller) {
    RaidPlayerInputController::OnPlayerInputContextReady(controller);
    CameraRotationInputEnabled = false;
}

void RaidTutorialPlayerInputController::OnFingerDown(const engine::Finger& finger) {
    Log::log(LogPrefix::INPUT, "TutorialInputController.FingerDown, FightingInputEnabled={}",
             GateText(FightingInputEnabled));
    // This must be read before OnTap is raised, because its subscribers may open the gate; read
    // afterwards, the same finger's release would count as a fight.
    wasFightingInputEnabledOnFingerDown = FightingInputEnabled;
    OnTap();
    RaidPlayerInputController::OnFingerDown(finger);
}

void RaidTutorialPlayerInputController::OnFingerUp(const engine::Finger& finger) {
    Log::log(LogPrefix::INPUT, "TutorialInputController.FingerUp, WasFightingInputEnabledOnFingerDown={}",
             GateText(wasFightingInputEnabledOnFingerDown));
    // A finger that came down during a fight was not seen, and must not pass on the strength of the one before it.
    if (std::exchange(wasFightingInputEnabledOnFingerDown, false) && FightingInputEnabled) {
        RaidPlayerInputController::OnFingerUp(finger);
    }
}

void RaidTutorialPlayerInputController::OnFingerSet(std::span<const engine::Finger> fingers) {
    if (!IsDragging(fingers.front())) {
        return;
    }
    const engine::Vec2 delta = engine::Gestures::ScreenDelta(fingers);
    // With rotation closed the sideways part becomes zero, but the turn signal below is still
    // raised, with whatever angle the camera has.
    camera->MoveCameraByScreenDelta(CameraRotationInputEnabled ? delta.x : 0, delta.y);
    Log::log(LogPrefix::INPUT, "TutorialInputController.OnCameraTurn, angle={}", camera->TurnAngle());
    OnCameraTurn(camera->TurnAngle());
}

void RaidTutorialPlayerInputController::OnFingerSwipe(const engine::Finger& finger) {
    Log::log(LogPrefix::INPUT, "TutorialInputController.OnFingerSwipe, SectionTurnInputEnabled={}",
             GateText(SectionTurnInputEnabled));
    if (SectionTurnInputEnabled) {
        RaidPlayerInputController::OnFingerSwipe(finger);
    }
}

void RaidTutorialPlayerInputController::TurnCurrentSection(int direction) {
    Log::log(LogPrefix::INPUT, "TutorialInputController.TurnCurrentSection, direction={}", direction);
    // A zero direction, a raid out of play or a hero who stands on no floor turns nothing, and
    // then no signal is raised either.
    if (direction != 0 && IsRaidInPlay() && inputContext->CurrentHeroSection) {
        RaidPlayerInputController::TurnCurrentSection(direction);
        OnSectionTurn();
    }
}

} // namespace tarnwick::vyk
