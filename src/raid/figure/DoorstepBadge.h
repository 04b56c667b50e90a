#pragma once

#include "raid/figure/NumberBadge.h"

namespace tarnwick::vyk {

/// Stands beside the hero's badge. While he waits in front of a tower, where no floor lays it out, this moves it down
/// to his feet whenever it would cover another badge or another figure.
class DoorstepBadge : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override { fields.Required("tail", tail)("drop", drop); }

private:
    void OnFrame() override;

    core::Handle<engine::SceneObject> tail;
    /// In world units.
    float drop = 0;
};

} // namespace tarnwick::vyk
