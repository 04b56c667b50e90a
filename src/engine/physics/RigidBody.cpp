/*
 * Gathers the moves asked for between fixed steps and makes them in one go, an axis at a time,
 * each cut short by the nearest wall in its way.
 */
#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/scene/Roster.h"

namespace tarnwick::engine {

namespace {

/// A body stops this far from a wall, so that rounding never puts it inside.
constexpr float GAP = 0.001F;

} // namespace

void RigidBody::MovePosition(Vec3 position) {
    pendingMove += position - Object().Position();
}

void RigidBody::OnFixedStep() {
    const Vec3 move = std::exchange(pendingMove, Vec3(0));
    if (move == Vec3(0)) {
        return;
    }
    Vec3 position = Object().Position();
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis starts from where the last one ended, so a wall that blocks x still lets the
        // body slide along z.
        position[axis] += FreeWay(position, axis, move[axis]);
    }
    Object().SetPosition(position);
}

float RigidBody::FreeWay(Vec3 from, int axis, float way) const {
    const float sign = way < 0 ? -1 : 1;
    float length = std::abs(way);
    for (const BoxCollider* wall : GetEngine().System<Roster<BoxCollider>>().Members()) {
        if (wall->IsTrigger || !wall->IsIn(stoppedBy) || &wall->Object() == &Object()) {
            continue;
        }
        const Bounds bounds = wall->WorldBounds();
        Vec3 abreast = from;
        abreast[axis] = bounds.center[axis];
        // The sign makes both ways alike: from 0 towards a wall centred at 5 with half size 1,
        // room is 4 and a move of 6 becomes 3.999. Negative room means the wall is behind or
        // around the body, and it is ignored.
        const float room = (bounds.center[axis] - from[axis]) * sign - bounds.halfSize[axis];
        if (room >= 0 && Overlap(bounds, {abreast})) {
            length = std::min(length, std::max(0.0F, room - GAP));
        }
    }
    return length * sign;
}

} // namespace tarnwick::engine
