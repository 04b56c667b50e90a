#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Keeps its object moving for looks: a sunburst spins, a pointing hand bobs, a button breathes. It adds to the
/// object's own placement.
class LoopMotion : public Component {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnFrame() override;

private:
    /// Degrees a second.
    Vec3 spin{0};
    /// How far the position, the Euler angles and the scale swing to either side, once in each period.
    Vec3 bob{0};
    Vec3 sway{0};
    float pulse = 0;
    float period = 1;

    float phase = 0;
    float swing = 0;
};

} // namespace tarnwick::engine
