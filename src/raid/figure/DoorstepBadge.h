#pragma once

#include "raid/figure/NumberBadge.h"

namespace tarnwick::vyk {

/// Stands beside the hero's badge. While he waits in front of a tower, where no floor lays it out, this keeps it at his
/// feet, clear of the numbers and the figures of the floors behind him, where it stays however the camera turns.
class DoorstepBadge : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override { fields.Required("tail", tail)("drop", drop); }

private:
    void OnFrame() override;

    core::Handle<engine::SceneObject> tail;
    /// In world units.
    float drop = 0;

    bool isBeforeTower = false;
};

} // namespace tarnwick::vyk
