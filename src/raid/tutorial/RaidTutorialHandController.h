#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Placement.h"
#include "shell/controller/BaseController.h"

#include <optional>

namespace tarnwick::vyk {

class RaidTutorialPlayerInputController;
class Section;

/// What the tutorial's hand shows. The next move is a tap on a floor that is safe to enter, or the turn or the drag
/// that must come before it; a step that waits for a tap points at the prompt to tap.
enum class RaidTutorialHint { NEXT_MOVE, CONTINUE, DRAG, TURN };

/// The tutorial's pointing hand, which shows while the game waits for the player.
class RaidTutorialHandController : public BaseController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnLateFrame() override;

private:
    /// In pixels; nothing for a drag.
    std::optional<engine::Vec2> TapPoint() const;
    std::optional<engine::Vec2> NextMovePoint() const;
    engine::Vec2 FrontRoomPoint(const Section& section) const;
    engine::Vec2 PromptPoint() const;
    void Slide(float seconds) const;

    RaidTutorialHint hint = RaidTutorialHint::NEXT_MOVE;
    /// The seconds for which the player is left to find the move alone.
    float patience = 0;
    core::Handle<RaidTutorialPlayerInputController> input;
    core::Handle<engine::SceneObject> turnButton;
    core::Handle<engine::SceneObject> continuePrompt;
    /// The point of the prompt that the finger touches.
    engine::Alignment promptSpot;
    /// Where the finger goes, from an enemy's feet or an empty room's.
    engine::Vec3 targetOffset{0};

    core::Handle<engine::SceneObject> tapHand;
    /// While that is up, the hand waits rather than show under it.
    core::Handle<engine::SceneObject> hiddenBy;
    core::Handle<engine::SceneObject> dragTrack;
    /// It slides along the track, from that far right of its middle to that far left, once in a period.
    core::Handle<engine::SceneObject> dragHand;
    float dragReach = 0;
    float dragPeriod = 1;

    float idleSeconds = 0;
};

} // namespace tarnwick::vyk
