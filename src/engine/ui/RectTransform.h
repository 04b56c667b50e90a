#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace tarnwick::engine {

/// The rectangle of a UI object, in canvas units, anchored in its parent's. The object's position is its pivot, so
/// moving, turning and scaling the object work on UI as on anything else.
class RectTransform : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond that of the anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);

    /// These two are up to date: they lay out what has changed first.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
};

} // namespace tarnwick::engine
