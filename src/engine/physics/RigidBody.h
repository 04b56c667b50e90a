#pragma once

#include "engine/physics/BoxCollider.h"

namespace tarnwick::engine {

/// Moves its object in the fixed steps, as a point that slides along the upright boxes of walls. A body that is put
/// inside a wall by other means is free to leave it.
class RigidBody : public Component {
public:
    void Fields(core::FieldTable& fields) override { fields("stoppedBy", stoppedBy); }

    /// The move is made in the next fixed step. Moves asked for between two steps add up, so that the speed does not
    /// depend on the frame rate.
    void MovePosition(Vec3 position);

protected:
    void OnFixedStep() override;

private:
    float FreeWay(Vec3 from, int axis, float way) const;

    LayerMask stoppedBy;
    Vec3 pendingMove{0};
};

} // namespace tarnwick::engine
