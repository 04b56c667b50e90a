// The half of RectTransform that measures and places. A change marks the way from it up to the root as stale; laying
// out goes down that way, and into whatever changed its size.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

// Marks this rectangle and each one above it, because Resize turns back at a rectangle that is
// neither stale nor of a new size; a gap in the marks would keep the pass from getting down here.
// Only the topmost, which has no parent rectangle, is queued.
void RectTransform::Invalidate() {
    for (RectTransform* rect = this; rect != nullptr;) {
        RectTransform* parent = rect->ParentRect();
        rect->MarkStale(parent == nullptr);
        rect = parent;
    }
}

// New content cannot alter the size when both axes have an own size, or when each has one or
// stretches and the anchors placed it last. Stretching counts for nothing in a layout's slot or
// before the first placing, so those cases invalidate.
void RectTransform::InvalidateContent() {
    const auto isGiven = [this](int axis) { return HasOwnSize(axis) || anchors.Stretches(axis); };
    const bool sizedByAnchors = isGiven(0) && isGiven(1) && !inLayout && placedIn != nullptr;
    if (!sizedByAnchors && !(HasOwnSize(0) && HasOwnSize(1))) {
        Invalidate();
    }
}

void RectTransform::OnTreeChanged() {
    // Every ancestor hears of the change itself.
    MarkStale(ParentRect() == nullptr);
}

void RectTransform::MarkStale(bool isRoot) {
    stale = true;
    // The flag keeps a root from entering the list again while it is still waiting there.
    if (isRoot && !queued) {
        queued = true;
        UISystem::Current().staleRoots.emplace_back(this);
    }
}

// A layout decides before any graphic, then the first graphic that can shrink, such as a Text,
// then the first of all. A label on a sprite is thus sized by its text, whichever comes first.
const Content* RectTransform::SizingContent() const {
    const auto& graphics = Parts().graphics;
    if (parts.layout != nullptr) {
        return parts.layout;
    }
    const auto text = std::ranges::find_if(graphics, &Content::CanShrink);
    return text != graphics.end() ? *text : graphics.empty() ? nullptr : graphics.front();
}

bool RectTransform::CanShrink(int axis) const {
    const Content* content = SizingContent();
    return !HasOwnSize(axis) && content != nullptr && content->CanShrink();
}

float RectTransform::PreferredWidth() const {
    const Content* content = HasOwnSize(0) ? nullptr : SizingContent();
    return Limited(0, content != nullptr ? content->PreferredWidth(ownSize[1]) : ownSize[0].value_or(0));
}

float RectTransform::PreferredHeight(float width) const {
    const Content* content = HasOwnSize(1) ? nullptr : SizingContent();
    return Limited(1, content != nullptr ? content->PreferredHeight(width) : ownSize[1].value_or(0));
}

// The minimum wins over the maximum: with a minimum of 50, a maximum of 40 and a length of 30, the
// result is 50.
float RectTransform::Limited(int axis, float length) const {
    return std::max(minSize[axis], maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length);
}

void RectTransform::LayOutAsRoot() {
    const float width = PreferredWidth();
    Resize({width, PreferredHeight(width)});
}

// The offset is kept and added to the slot's place. A move that other code has made since the last
// placing is overwritten.
void RectTransform::PlaceInSlot(const Rect& slot) {
    inLayout = true;
    MoveTo(PivotOf(slot), offset);
    Resize(slot.Size());
}

void RectTransform::PlaceByAnchors(const RectTransform& parent) {
    const Rect room = RoomIn(parent.PlacedRect());
    const Rect held = margin.Inside({room.min + room.Size() * anchors.min, room.min + room.Size() * anchors.max});
    Vec2 size{0};
    // The width is settled first, since the height of wrapped content depends on it.
    size.x = anchors.Stretches(0) ? Limited(0, held.Size().x) : PreferredWidth();
    size.y = anchors.Stretches(1) ? Limited(1, held.Size().y) : PreferredHeight(size.x);

    const Vec2 side = (anchors.min + anchors.max) / 2.0F;
    Rect rect = Aligned(held, size, side);
    for (const int axis : {0, 1}) {
        if (pivot && !anchors.Stretches(axis)) {
            // Puts the chosen pivot, instead of the point at `side`, on the anchors. With side
            // 0.5, pivot 0 and size 100 the shift is 50, so the left edge comes to where the
            // middle was.
            const float shift = (side[axis] - pivot->share[axis]) * size[axis];
            rect.min[axis] += shift;
            rect.max[axis] += shift;
        }
    }

    const Vec2 place = PivotOf(rect);
    // An object that was moved under another parent, and no longer stands where it was last
    // placed, keeps its local position: at 30 with a place of 10, its offset becomes 20.
    const bool keptPlaceInNewParent = placedIn != nullptr && placedIn != &parent && MovedByOthers() != Vec2(0);
    MoveTo(place, keptPlaceInNewParent ? Vec2(Object().LocalPosition()) - place : AnchoredPosition());
    placedIn = &parent;
    inLayout = false;
    Resize(size);
}

void RectTransform::Resize(Vec2 size) {
    // This ends the descent: below a rectangle that is not stale and keeps its size, nothing is
    // placed again.
    if (!stale && size == placedSize) {
        return;
    }
    // Cleared before the children are placed, so that a mark set during that work survives. The
    // size too must be stored first, as PlacedRect() is derived from it.
    stale = false;
    placedSize = size;
    if (Parts().layout != nullptr) {
        parts.layout->Arrange(PlacedRect());
    }
    PlaceAnchoredChildren(Object());
}

// Objects without a rectangle are passed through, and what lies below them is anchored in this
// one. The layout is asked only about direct children; nested canvases are left out.
void RectTransform::PlaceAnchoredChildren(const SceneObject& holder) {
    const bool holderHasLayout = &holder == &Object() && parts.layout != nullptr;
    for (int index = 0; index < holder.ChildCount(); ++index) {
        const SceneObject& child = holder.Child(index);
        RectTransform* rect = Of(child);
        if (rect == nullptr) {
            PlaceAnchoredChildren(child);
        } else if (!rect->Parts().isCanvas && !(holderHasLayout && Layout::Places(*rect))) {
            rect->PlaceByAnchors(*this);
        }
    }
}

void RectTransform::MoveTo(Vec2 place, Vec2 newOffset) {
    restingPlace = place;
    offset = newOffset;
    placedAt = place + newOffset;
    const Vec3 present = Object().LocalPosition();
    // Writes the position only when it differs, and leaves z as it was.
    if (Vec2(present) != placedAt) {
        Object().SetLocalPosition({placedAt, present.z});
    }
}

Vec2 RectTransform::MovedByOthers() const {
    return Vec2(Object().LocalPosition()) - placedAt;
}

} // namespace tarnwick::engine
