/*
 * Builds each ready-made tween from a `begin` that captures the start and a step that applies a
 * share. Most changes to a transform go through Shaped, which reads a vector at the start and
 * writes what a shape function makes of it; To, PartTo, Offset and Punch supply such shapes.
 * Rotations and plain values build their own steps. Punches and shakes carry their timing in the
 * shape and therefore run with linear easing.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"

#include <numbers>

namespace tarnwick::engine::tween {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// A vector of a transform that tweens change.
struct Channel {
    // Member function pointers let the same helpers serve world position, local position and
    // scale.
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Channel POSITION{&Transform::Position, &Transform::SetPosition};
constexpr Channel LOCAL_POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel SCALE{&Transform::LocalScale, &Transform::SetLocalScale};

/// Sets the channel to `shape(start value, share)`. The object is the host, so it outlives every step.
Tween Shaped(SceneObject& object, Channel channel, float duration, std::function<Vec3(Vec3, float)> shape) {
    // The getter runs inside `begin`, so the start is the value when the tween starts, not when it
    // is built. In a sequence it therefore follows on from earlier parts.
    return {&object, duration, [&object, channel, shape = std::move(shape)]() -> Tween::Step {
                const Vec3 start = (object.*channel.get)();
                return [&object, channel, shape, start](float share) { (object.*channel.set)(shape(start, share)); };
            }};
}

Tween To(SceneObject& object, Channel channel, Vec3 end, float duration) {
    // The mix is not clamped, so an easing that overshoots carries through: from 0 to 10, a share
    // of 1.1 gives 11.
    return Shaped(object, channel, duration, [end](Vec3 start, float share) { return glm::mix(start, end, share); });
}

/// Changes one part, and leaves the others to whoever else changes them.
Tween PartTo(SceneObject& object, Channel channel, Axis axis, float end, float duration) {
    return Shaped(object, channel, duration, [&object, channel, axis, end](Vec3 start, float share) {
        const int part = static_cast<int>(axis);
        // Read afresh in each step. If the start vector were written back instead, an X tween and
        // a Y tween on one object would undo each other.
        Vec3 value = (object.*channel.get)();
        value[part] = glm::mix(start[part], end, share);
        return value;
    });
}

/// Adds `offset(share)`, which is zero at the end, on top of the channel's other changes.
Tween Offset(SceneObject& object, Channel channel, float duration, std::function<Vec3(float)> offset) {
    auto shape = [&object, channel, offset = std::move(offset), applied = Vec3(0)](Vec3, float share) mutable {
        // Takes away what the last step added before adding the new offset. With 2 applied and the
        // channel at 7, the base is 5, and a next offset of 1 gives 6.
        const Vec3 base = (object.*channel.get)() - applied;
        applied = offset(share);
        return base + applied;
    };
    // The offset is already a function of time, which another easing would distort.
    return Shaped(object, channel, duration, std::move(shape)).SetEase(Ease::LINEAR);
}

/// The share of a punch that is applied after that share of its time.
float Swing(float share, float duration, int vibrations, float elasticity) {
    // Counts half waves, rounded down so that the sine ends at zero: 10 vibrations over 0.55 s
    // give 5. There are at least 2, one each way.
    const float swings = std::max(2.0F, std::floor(static_cast<float>(vibrations) * duration));
    // The second factor fades the swings so that the first peak is still full. With 5 swings it
    // comes at share 0.1, where 0.9 / 0.9 is 1; the next, at 0.3, reaches 0.7 / 0.9, about 0.78,
    // the other way.
    const float swing = std::sin(share * swings * PI) * std::min(1.0F, (1 - share) / (1 - 0.5F / swings));
    return swing < 0 ? swing * elasticity : swing;
}

Tween Punch(SceneObject& object, Channel channel, Vec3 punch, float duration, int vibrations, float elasticity) {
    const auto shape = [=](Vec3 start, float share) {
        // Works from the start value, not the current one, so the channel ends exactly where it
        // began.
        return start + punch * Swing(share, duration, vibrations, elasticity);
    };
    return Shaped(object, channel, duration, shape).SetEase(Ease::LINEAR);
}

/// Hands `turn` the rotation to add in each step.
Tween AddTurn(SceneObject& object, Vec3 degrees, float duration, std::function<void(Quat)> turn) {
    return {&object, duration, [degrees, turn = std::move(turn)]() -> Tween::Step {
                return [degrees, turn, done = 0.0F](float share) mutable {
                    // Hands over only the turn since the last step: at shares 0.25 and then 0.4,
                    // the second call gets 0.15 of the degrees. The closure keeps `done` between
                    // steps.
                    turn(FromEuler(degrees * (share - std::exchange(done, share))));
                };
            }};
}

/// The point at that share of the way along a line through the points.
Vec3 AlongLine(Vec3 start, const std::vector<Vec3>& points, float share) {
    // First the whole length is measured and scaled by the share, then that distance is used up
    // leg by leg. With legs of 3 and 4, a share of 0.5 gives 3.5: the first leg takes 3, and the
    // point lies 0.5 / 4 along the second.
    float way = 0;
    Vec3 previous = start;
    for (const Vec3 point : points) {
        way += glm::distance(std::exchange(previous, point), point) * share;
    }
    for (const Vec3 point : points) {
        const float length = glm::distance(start, point);
        // At share 1 this is never taken, so the result is the last point itself, free of
        // rounding. With no points it is the start.
        if (way < length && share < 1) {
            return glm::mix(start, point, way / length);
        }
        way -= length;
        start = point;
    }
    return start;
}

} // namespace

Tween Move(SceneObject& object, Vec3 position, float duration) {
    return To(object, POSITION, position, duration);
}

Tween Move(SceneObject& object, Axis axis, float coordinate, float duration) {
    return PartTo(object, POSITION, axis, coordinate, duration);
}

Tween LocalMove(SceneObject& object, Vec3 position, float duration) {
    return To(object, LOCAL_POSITION, position, duration);
}

Tween LocalMove(SceneObject& object, Axis axis, float coordinate, float duration) {
    return PartTo(object, LOCAL_POSITION, axis, coordinate, duration);
}

Tween Scale(SceneObject& object, Vec3 scale, float duration) {
    return To(object, SCALE, scale, duration);
}

Tween Scale(SceneObject& object, float scale, float duration) {
    return To(object, SCALE, Vec3(scale), duration);
}

Tween Scale(SceneObject& object, Axis axis, float scale, float duration) {
    return PartTo(object, SCALE, axis, scale, duration);
}

Tween LocalRotate(SceneObject& object, Vec3 degrees, float duration) {
    // The end is worked out now, but the start rotation is read when the tween starts.
    return {&object, duration, [&object, end = FromEuler(degrees)]() -> Tween::Step {
                return [&object, start = object.LocalRotation(), end](float share) {
                    object.SetLocalRotation(glm::slerp(start, end, share));
                };
            }};
}

Tween LocalRotateBeyond360(SceneObject& object, Vec3 degrees, float duration) {
    return {&object, duration, [&object, degrees]() -> Tween::Step {
                // From -180 to 180, so that a hair below no turn does not count as a whole one.
                const Vec3 start = glm::mod(ToEuler(object.LocalRotation()) + 180.0F, 360.0F) - 180.0F;
                // Mixes the angles and not the quaternions, since a quaternion cannot tell 720
                // degrees from none.
                return [&object, start, degrees](float share) {
                    object.SetLocalRotation(FromEuler(glm::mix(start, degrees, share)));
                };
            }};
}

Tween RotateAboutLocalAxes(SceneObject& object, Vec3 degrees, float duration) {
    // Multiplied on the right, the turn is about the object's own axes; RotateAboutWorldAxes puts
    // it on the left.
    return AddTurn(object, degrees, duration,
                   [&object](Quat turn) { object.SetLocalRotation(object.LocalRotation() * turn); });
}

Tween RotateAboutWorldAxes(SceneObject& object, Vec3 degrees, float duration) {
    return AddTurn(object, degrees, duration, [&object](Quat turn) { object.SetRotation(turn * object.Rotation()); });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrations, float elasticity) {
    return Punch(object, SCALE, punch, duration, vibrations, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 degrees, float duration, int vibrations, float elasticity) {
    const auto begin = [=, &object]() -> Tween::Step {
        return [=, &object, start = object.LocalRotation()](float share) {
            // Each step sets the rotation from the captured start, so the swing leaves no
            // remainder behind.
            object.SetLocalRotation(start * FromEuler(degrees * Swing(share, duration, vibrations, elasticity)));
        };
    };
    return Tween(&object, duration, begin).SetEase(Ease::LINEAR);
}

// Draws all the jolts when the tween is built and then glides from one to the next. They begin and
// end at zero, as Offset needs.
Tween ShakePosition(SceneObject& object, Vec3 strength, float duration, int vibrations, float randomness) {
    Random& random = Engine::Current().Rng;
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrations) * duration));
    std::vector<Vec3> jolts{Vec3(0)};
    float angle = random.Range(0.0F, 360.0F);
    for (int jolt = 1; jolt <= count; ++jolt) {
        // Half a turn from the last direction, plus or minus the randomness.
        angle += 180 + random.Range(-randomness, randomness);
        const Vec3 direction = FromEuler({0, random.Range(-randomness, randomness), angle}) * RIGHT;
        // Fades evenly: of 10 jolts the fifth has half the strength and the tenth none. `strength`
        // applies to each axis, so a zero in it keeps that axis still.
        jolts.push_back(direction * strength * (1 - static_cast<float>(jolt) / static_cast<float>(count)));
    }
    return Offset(object, LOCAL_POSITION, duration, [jolts, count](float share) {
        const float place = share * static_cast<float>(count);
        // Held to count - 1 so that the next index exists at share 1, where the mix gives the last
        // jolt. With 10 jolts, share 0.25 is place 2.5, halfway between jolts 2 and 3.
        const auto from = static_cast<std::size_t>(std::clamp(static_cast<int>(place), 0, count - 1));
        return glm::mix(jolts[from], jolts[from + 1], place - static_cast<float>(from));
    });
}

Tween Jump(SceneObject& object, Vec3 position, float height, int jumps, float duration) {
    return Shaped(object, POSITION, duration, [=](Vec3 start, float share) {
        // How far the current hop has come, from 0 to 1. The parabola below is 0 at both ends and
        // 1 halfway: with 2 jumps, share 0.25 is at full height, and 0.5 and 1 are on the line.
        const float hop = glm::fract(share * static_cast<float>(jumps));
        return glm::mix(start, position, share) + UP * (4 * hop * (1 - hop) * height);
    });
}

Tween LocalPath(SceneObject& object, std::vector<Vec3> points, float duration) {
    return Shaped(object, LOCAL_POSITION, duration,
                  [points = std::move(points)](Vec3 start, float share) { return AlongLine(start, points, share); });
}

Tween Value(const core::Owner* host, float from, float to, float duration, std::function<void(float)> apply) {
    return Value(host, Vec3(from), Vec3(to), duration, [apply = std::move(apply)](Vec3 value) { apply(value.x); });
}

Tween Value(const core::Owner* host, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> apply) {
    // Both ends are fixed when the tween is built, so `begin` has nothing to read and just hands
    // out the step.
    const Tween::Step step = [=, apply = std::move(apply)](float share) { apply(glm::mix(from, to, share)); };
    return {host, duration, [step] { return Tween::Step(step); }};
}

Tween Count(const core::Owner* host, int from, int to, float duration, std::function<void(int)> apply) {
    return Value(host, 0.0F, 1.0F, duration, [=, apply = std::move(apply)](float share) {
        // Clamped, so that an easing that overshoots does not count past either end. The mix is in
        // double because a float cannot hold every large int. From 0 to 3, a share of 0.5 gives
        // 1.5, which rounds to 2.
        apply(static_cast<int>(std::lround(glm::mix<double>(from, to, std::clamp(share, 0.0F, 1.0F)))));
    });
}

} // namespace tarnwick::engine::tween
