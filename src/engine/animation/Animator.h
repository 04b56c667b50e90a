#pragma once

#include "core/OrderedMap.h"
#include "engine/assets/Model.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

class Animator;

/// A moment of a state that the template marks.
struct AnimationEvent {
    void Fields(core::FieldTable& fields) { fields("time", time)("name", name)("calls", calls); }

    float time = 0;
    std::string name;
    CallList calls;
};

/// A component beside an Animator that follows one of its states.
class AnimatorStateBehaviour : public Component {
public:
    void Fields(core::FieldTable& fields) override { fields("state", State); }

    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// Every frame while the state runs.
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}

    std::string State;
};

/// Plays the clips of the model on its object. Every clip is a state of its name: the default state loops, and any
/// other plays once and returns to it, unless `states` says otherwise.
class Animator : public Component {
public:
    enum class Ending { RETURN, LOOP, HOLD };

    struct StateSettings {
        void Fields(core::FieldTable& fields);

        std::string name;
        Ending ending = Ending::RETURN;
        float speed = 1;
        std::vector<AnimationEvent> events;
        /// When this integer parameter is n > 0, the state shows the clip `variants[n - 1]`.
        std::string variantParameter;
        std::vector<std::string> variants;
    };

    void Fields(core::FieldTable& fields) override;

    bool HasState(std::string_view name) const { return FindClip(name) != nullptr; }
    /// Starts the state anew, fading from the present pose; throws an ArgumentError when there is none.
    void Play(std::string_view name);
    const std::string& CurrentState() const { return current->name; }

    int GetInteger(const std::string& name) const { return integers.ValueOr(name, 0); }
    void SetInteger(const std::string& name, int value) { integers.Set(name, value); }

    /// Raised when a state passes one of its events, after the event's own calls.
    core::Signal<const AnimationEvent&> EventReached;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    /// A node that some clip moves.
    struct Joint {
        int node = 0;
        Handle<SceneObject> object;
        Pose rest;
        Pose fadeFrom;
    };

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimationClip& ShownClip() const;
    void NotifyBehaviours(void (AnimatorStateBehaviour::*hook)(Animator&));
    void RaiseEvents(const StateSettings& state, float from, float to);
    void ApplyPose(const AnimationClip& clip);

    std::string defaultState = "Idle";
    float fadeSeconds = 0.08F;
    /// Figures that stand side by side start their default state at different moments.
    bool randomStart = true;
    std::vector<StateSettings> states;

    const Model* model = nullptr;
    std::vector<Joint> joints;
    std::vector<Handle<AnimatorStateBehaviour>> behaviours;
    const StateSettings* current = nullptr;
    bool entered = false;
    float time = 0;
    float fadeLeft = 0;
    core::OrderedMap<std::string, int> integers;
};

} // namespace tarnwick::engine
