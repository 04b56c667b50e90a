#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

#include <array>

namespace tarnwick::engine {

class Button;
class Canvas;
class CanvasGroup;
class Content;
class Graphic;
class Layout;

/// The components of one object that layout, drawing and touches deal with.
struct UIParts {
    std::vector<Graphic*> graphics;
    Layout* layout = nullptr;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
    bool handlesTouches = false;
    bool hasGuests = false;
    bool isCanvas = false;
};

/// The rectangle of a UI object, in canvas units, anchored in its parent's. The object's position is its pivot, so
/// moving, turning and scaling the object work on UI as on anything else.
class RectTransform : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// Null when the object has none.
    static RectTransform* Of(const SceneObject& object);

    /// The offset from the place that the anchors, or the parent's layout, give it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond that of the anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);

    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(const Anchors& value);
    Vec2 Pivot() const { return pivot.value_or(Alignment{}).share; }

    /// These are up to date, also while the object is inactive: they lay out what has changed first.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The pixels that it spans, under either kind of canvas; nothing when no camera has it in front.
    std::optional<Rect> ScreenRect() const;
    /// The point of its plane that lies under a pixel; nothing when the plane is not seen there.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;

    /// Empty when it is under none.
    Handle<Canvas> GetCanvas() const;
    const UIParts& Parts() const;
    bool TakesTouches() const { return Touchable.value_or(Parts().handlesTouches); }
    /// Whether that pixel lies in the rectangle with its touch padding, whatever may cover it.
    bool IsUnder(Vec2 pixel) const;

    // The rest is for layouts and widgets.

    /// Has it laid out again before it is next used.
    void Invalidate();
    /// The same, but only if its content decides its size.
    void InvalidateContent();
    /// The rectangle as the last layout left it.
    Rect PlacedRect() const { return {-Pivot() * placedSize, (1.0F - Pivot()) * placedSize}; }
    bool HasOwnSize(int axis) const { return ownSize.at(static_cast<std::size_t>(axis)).has_value(); }
    /// Whether it can do with less than it prefers along that axis.
    bool CanShrink(int axis) const;
    /// Its own size or else that of its content, within its limits.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    float Limited(int axis, float length) const;
    /// Puts it there, in its parent's space, and lays out what is below it.
    void PlaceInSlot(const Rect& slot);

    /// Unset, it takes touches when a component of its object handles them.
    std::optional<bool> Touchable;
    Insets TouchPadding;
    /// Nothing below it shows, or is touched, outside it.
    bool Clips = false;
    /// Its share of the room that is left over along a row or column.
    float Grow = 0;
    /// The parent's layout leaves it to its anchors.
    bool IgnoresLayout = false;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnTreeChanged() override;

    /// The nearest rectangle above, in which it is anchored; null for the root of a layout.
    virtual RectTransform* ParentRect() const;
    /// The part of the parent's rectangle that the anchors refer to.
    virtual Rect RoomIn(const Rect& parentRect) const { return parentRect; }
    virtual void LayOutAsRoot();
    void Resize(Vec2 size);

private:
    friend class UISystem;

    void MarkStale(bool isRoot);
    void PlaceByAnchors(const RectTransform& parent);
    void PlaceAnchoredChildren(const SceneObject& holder);
    Vec2 PivotOf(const Rect& rect) const { return rect.min + rect.Size() * Pivot(); }
    void MoveTo(Vec2 place, Vec2 newOffset);
    const Content* SizingContent() const;
    Vec2 MovedByOthers() const;

    Anchors anchors;
    std::optional<Alignment> pivot;
    Insets margin;
    Vec2 offset{0};
    std::array<std::optional<float>, 2> ownSize;
    Vec2 minSize{0};
    /// Zero is no limit.
    Vec2 maxSize{0};

    Vec2 placedSize{0};
    /// The local position without the offset.
    Vec2 restingPlace{0};
    /// The local position that was written last; the object is free to move away from it.
    Vec2 placedAt{0};
    const RectTransform* placedIn = nullptr;
    bool inLayout = false;
    bool stale = true;
    bool queued = false;

    mutable UIParts parts;
    mutable std::size_t partsSeen = 0;
};

/// A rectangle that fills its parent but for what a notch or a system bar covers; the parent fills the screen.
class SafeArea : public RectTransform {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    Rect RoomIn(const Rect& parentRect) const override;
};

} // namespace tarnwick::engine
