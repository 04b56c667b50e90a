/*
 * Plays model clips by moving scene nodes directly. Loading gives every clip a state, records the
 * rest pose of each node that a clip moves, and checks all clip names, so that later code can look
 * them up without a test. Each frame then advances the time, poses the nodes, tells the behaviours
 * and raises the events that were passed, in that order. Play switches states and may be called
 * from within those callbacks.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/render/ModelRoot.h"

#include <fmt/core.h>

namespace tarnwick::engine {

namespace {

Quat AsRotation(Vec4 value) {
    // Quat takes w first, while the channel stores it last.
    return {value.w, value.x, value.y, value.z};
}

Vec4 Sample(const AnimationClip::Channel& channel, float time) {
    // The index of the first key later than `time`. With keys at 0, 0.5 and 1, a time of 0.75
    // gives 2 and blends values 1 and 2 half and half. Before the first key and after the last,
    // the nearest value holds. The channel needs at least one key.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
    if (next == 0 || next == channel.times.size() || channel.stepped) {
        return channel.values[next == 0 ? 0 : next - 1];
    }
    const Vec4 from = channel.values[next - 1];
    Vec4 to = channel.values[next];
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (channel.property == AnimationClip::Property::ROTATION && glm::dot(from, to) < 0) {
        to = -to;
    }
    return glm::mix(from, to, (time - channel.times[next - 1]) / (channel.times[next] - channel.times[next - 1]));
}

} // namespace

void Animator::StateSettings::Fields(core::FieldTable& fields) {
    fields.Required("name", name)("ending", ending)("speed", speed)("events", events);
    fields("variantParameter", variantParameter)("variants", variants);
}

void Animator::Fields(core::FieldTable& fields) {
    fields("defaultState", defaultState)("fadeSeconds", fadeSeconds)("randomStart", randomStart)("states", states);
}

void Animator::Play(std::string_view name) {
    const auto next = std::ranges::find(states, name, &StateSettings::name);
    if (next == states.end()) {
        throw core::ArgumentError(fmt::format("The model of {} has no clip \"{}\"", Name(), name));
    }
    if (entered) {
        // Sent while `current` is still the old state, since NotifyBehaviours picks its listeners
        // by that name.
        NotifyBehaviours(&AnimatorStateBehaviour::OnStateExit);
    }
    for (Joint& joint : joints) {
        if (const SceneObject* node = joint.object.Get()) {
            // Taken from the nodes as they stand, even in the middle of a fade, so that the new
            // fade starts without a jump.
            joint.fadeFrom = {node->LocalPosition(), node->LocalRotation(), node->LocalScale()};
        }
    }
    // Being told to idle while idling must not bring the figures into step.
    if (!entered || &*next != current || name != defaultState) {
        time = 0;
        fadeLeft = entered ? fadeSeconds : 0;
    }
    current = &*next;
    entered = true;
    NotifyBehaviours(&AnimatorStateBehaviour::OnStateEnter);
}

void Animator::OnLoaded() {
    const auto root = Object().GetComponent<ModelRoot>();
    if (!root) {
        throw core::DataError("an animator needs a model on its object");
    }
    model = root->Source;
    for (const AnimationClip& clip : model->clips) {
        // Settings from the template are kept; only a clip without any gets the defaults.
        if (std::ranges::find(states, clip.name, &StateSettings::name) == states.end()) {
            states.push_back({clip.name});
        }
        for (const auto& channel : clip.channels) {
            if (std::ranges::find(joints, channel.node, &Joint::node) == joints.end()) {
                const auto& node = root->Nodes[static_cast<std::size_t>(channel.node)];
                joints.push_back(
                    {channel.node, node, {node->LocalPosition(), node->LocalRotation(), node->LocalScale()}});
            }
        }
    }

    std::vector<std::string> named{defaultState};
    for (const StateSettings& state : states) {
        named.push_back(state.name);
        named.insert(named.end(), state.variants.begin(), state.variants.end());
    }
    for (const auto& name : named) {
        // ShownClip dereferences what FindClip returns, and relies on this check of state and
        // variant names.
        if (!HasState(name)) {
            throw core::DataError(fmt::format("the model has no clip \"{}\"", name));
        }
    }
    // Points into `states`, so it is set after the last push_back; the list must not change from
    // here on.
    current = &*std::ranges::find(states, defaultState, &StateSettings::name);
    for (const auto& component : Object().Components()) {
        if (auto* behaviour = dynamic_cast<AnimatorStateBehaviour*>(component.get())) {
            behaviours.emplace_back(behaviour);
        }
    }
}

void Animator::OnEnable() {
    // Enabling the component again goes on from where it stopped.
    if (!entered) {
        Play(defaultState);
        time = randomStart ? GetEngine().Rng.Range(0.0F, ShownClip().length) : 0;
    }
}

void Animator::OnFrame() {
    const float seconds = GetEngine().Time.DeltaTime;
    // Kept because a behaviour or an event may call Play and change `current` below.
    const StateSettings* state = current;
    const float length = ShownClip().length;
    const bool loops =
        state->ending == Ending::LOOP || (state->ending == Ending::RETURN && state->name == defaultState);
    const float from = time;
    const float to = from + seconds * state->speed;
    time = loops && length > 0 ? std::fmod(to, length) : to;
    fadeLeft = std::max(0.0F, fadeLeft - seconds);

    // A pose matters only to the picture, and costs more than all else in a run without one.
    if (GetEngine().GetDevice().Renderer() != nullptr) {
        ApplyPose(ShownClip());
    }
    // With a length of 1, going from 0.9 to 1.1 leaves `time` at 0.1, and events in [0.9, 1.1) and
    // then [0, 0.1) are raised. Without a wrap the second range is empty. Worked out before the
    // callbacks, as Play may reset `time`.
    const float wrapped = time < to ? time : 0;
    NotifyBehaviours(&AnimatorStateBehaviour::OnStateUpdate);
    RaiseEvents(*state, from, to);
    RaiseEvents(*state, 0, wrapped);
    // When a callback has already started another state, that one is left to run.
    if (!loops && current == state && state->ending == Ending::RETURN && time >= length) {
        Play(defaultState);
    }
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto& clips = core::Require(model).clips;
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

const AnimationClip& Animator::ShownClip() const {
    const int variant = current->variants.empty() ? 0 : GetInteger(current->variantParameter);
    // A number outside the list shows the state's own clip.
    const bool varied = variant > 0 && variant <= std::ssize(current->variants);
    return *FindClip(varied ? current->variants[static_cast<std::size_t>(variant - 1)] : current->name);
}

void Animator::NotifyBehaviours(void (AnimatorStateBehaviour::*hook)(Animator&)) {
    for (const auto& behaviour : behaviours) {
        if (behaviour && behaviour->IsEnabled() && behaviour->State == current->name) {
            ((*behaviour).*hook)(*this);
        }
    }
}

void Animator::RaiseEvents(const StateSettings& state, float from, float to) {
    for (const AnimationEvent& event : state.events) {
        // The end is excluded because the next frame starts there; an event on the border is
        // raised once.
        if (event.time >= from && event.time < to) {
            event.calls();
            EventReached(event);
        }
    }
}

void Animator::ApplyPose(const AnimationClip& clip) {
    for (const Joint& joint : joints) {
        // Starting from rest puts back whatever an earlier clip moved and this one does not.
        Pose pose = joint.rest;
        for (const auto& channel : clip.channels) {
            if (channel.node != joint.node) {
                continue;
            }
            const Vec4 value = Sample(channel, time);
            if (channel.property == AnimationClip::Property::ROTATION) {
                pose.rotation = glm::normalize(AsRotation(value));
            } else {
                (channel.property == AnimationClip::Property::POSITION ? pose.position : pose.scale) = value;
            }
        }
        if (fadeLeft > 0) {
            // The share of the old pose: 0.02 s left of 0.08 s gives 0.25. A `fadeSeconds` of 0
            // never gets here, as `fadeLeft` is then 0 too.
            const float old = fadeLeft / fadeSeconds;
            pose = {glm::mix(pose.position, joint.fadeFrom.position, old),
                    glm::slerp(pose.rotation, joint.fadeFrom.rotation, old),
                    glm::mix(pose.scale, joint.fadeFrom.scale, old)};
        }
        if (SceneObject* node = joint.object.Get()) {
            node->SetLocalPosition(pose.position);
            node->SetLocalRotation(pose.rotation);
            node->SetLocalScale(pose.scale);
        }
    }
}

} // namespace tarnwick::engine
