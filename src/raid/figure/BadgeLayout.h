#pragma once

#include "raid/figure/NumberBadge.h"

namespace tarnwick::vyk {

/// Keeps the badges of a floor from covering each other, as the camera sees them. Every second one is lifted over the
/// neighbours that it would touch, and all shrink when even two rows are too short for them.
class BadgeLayout : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override { fields("gap", gap); }

private:
    /// A badge in the camera's plane, in world units.
    struct Slot {
        NumberBadge* badge;
        engine::Vec2 foot;
        engine::Vec2 size;
    };

    void OnTreeChanged() override { isListStale = true; }
    void OnFrame() override;
    /// From right to left, so that the hero's coming changes no actor's row.
    void CollectSlots(const engine::Quat& cameraRotation);
    float FitOfRows() const;
    float LiftOf(std::size_t index, float fit) const;

    /// The room between two badges, across and above each other.
    engine::Vec2 gap{0};

    std::vector<core::Handle<NumberBadge>> badges;
    bool isListStale = true;
    /// Of this frame only.
    std::vector<Slot> slots;
};

} // namespace tarnwick::vyk
