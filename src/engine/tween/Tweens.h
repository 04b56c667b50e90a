#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

/// The ready-made tweens. The object that one changes is its host; durations are in seconds.
namespace tarnwick::engine::tween {

enum class Axis { X, Y, Z };

Tween Move(SceneObject& object, Vec3 position, float duration);
Tween Move(SceneObject& object, Axis axis, float coordinate, float duration);
Tween LocalMove(SceneObject& object, Vec3 position, float duration);
Tween LocalMove(SceneObject& object, Axis axis, float coordinate, float duration);

Tween Scale(SceneObject& object, Vec3 scale, float duration);
Tween Scale(SceneObject& object, float scale, float duration);
Tween Scale(SceneObject& object, Axis axis, float scale, float duration);

/// To these Euler angles by the shortest way.
Tween LocalRotate(SceneObject& object, Vec3 degrees, float duration);
/// To these Euler angles, counted through: 720 is two full turns.
Tween LocalRotateBeyond360(SceneObject& object, Vec3 degrees, float duration);
/// Adds a turn about the object's own axes, or about the world's. Other turns made meanwhile are kept.
Tween RotateAboutLocalAxes(SceneObject& object, Vec3 degrees, float duration);
Tween RotateAboutWorldAxes(SceneObject& object, Vec3 degrees, float duration);

/// Swings out by `punch` and back, `vibrations` times a second, dying away. `elasticity` is the share of each swing
/// that goes past the start, the other way.
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrations = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 degrees, float duration, int vibrations = 10, float elasticity = 1);

/// Jitters, dying away, on top of whatever else moves the object. Each jolt goes the opposite way from the last, give
/// or take `randomness` degrees.
Tween ShakePosition(SceneObject& object, Vec3 strength, float duration, int vibrations = 10, float randomness = 90);

/// Hops to a world position; `height` is in world units.
Tween Jump(SceneObject& object, Vec3 position, float height, int jumps, float duration);

/// From where the object stands through the local positions, along straight lines at an even pace.
Tween LocalPath(SceneObject& object, std::vector<Vec3> points, float duration);

Tween Value(const core::Owner* host, float from, float to, float duration, std::function<void(float)> apply);
Tween Value(const core::Owner* host, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> apply);
/// Counts through whole numbers.
Tween Count(const core::Owner* host, int from, int to, float duration, std::function<void(int)> apply);

} // namespace tarnwick::engine::tween
