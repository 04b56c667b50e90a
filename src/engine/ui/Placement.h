#pragma once

#include "engine/math/Math.h"

namespace tarnwick::engine {

/// Space along the edges of a rectangle. In JSON it is one number, [sides, top and bottom] or [left, bottom, right,
/// top].
struct Insets {
    Vec2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }

    /// Left and bottom.
    Vec2 low{0};
    /// Right and top.
    Vec2 high{0};
};

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1). In JSON it is [x, y] or a name such as "top-left".
struct Alignment {
    Vec2 share{0.5F};
};

/// The part of its parent that a rectangle holds on to, in shares of the parent; it stretches where the two differ.
/// In JSON it is an Alignment, a name such as "stretch-top", or [left, bottom, right, top].
struct Anchors {
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;

    Vec2 min{0.5F};
    Vec2 max{0.5F};
};

/// A rectangle of that size, put inside `room` (or around it, when it is larger) at that point.
inline Rect Aligned(const Rect& room, Vec2 size, Vec2 share) {
    const Vec2 corner = room.min + (room.Size() - size) * share;
    return {corner, corner + size};
}

/// The largest rectangle of that shape which `room` holds, put at that point of it.
inline Rect Inscribed(const Rect& room, Vec2 shape, Vec2 share) {
    const Vec2 scales = room.Size() / shape;
    return Aligned(room, shape * std::min(scales.x, scales.y), share);
}

} // namespace tarnwick::engine

namespace tarnwick::core {

template <> struct Codec<engine::Insets> { static void Read(const JsonReader& reader, engine::Insets& insets); };

template <> struct Codec<engine::Alignment> {
    static void Read(const JsonReader& reader, engine::Alignment& alignment);
};

template <> struct Codec<engine::Anchors> { static void Read(const JsonReader& reader, engine::Anchors& anchors); };

} // namespace tarnwick::core
