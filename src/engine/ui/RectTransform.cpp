/*
 * Holds the settings of a rectangle and answers where it lies, in its own space, in the world and
 * on the screen. Layout is lazy: LocalRect first lets stale roots be laid out, while PlacedRect is
 * used where that has already happened. Conversions to and from pixels also align the canvas
 * first, through SettleInWorld, and then depend on its kind: world-space canvases need the main
 * camera, while for the others world coordinates are pixels.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

namespace {

// With a single slot the last matching component wins; the overload for lists keeps them all, in
// component order.
template <class T> void Note(Component* component, T*& slot) {
    if (auto* match = dynamic_cast<T*>(component)) {
        slot = match;
    }
}

template <class T> void Note(Component* component, std::vector<T*>& list) {
    if (auto* match = dynamic_cast<T*>(component)) {
        list.push_back(match);
    }
}

/// Brings the rectangle and its canvas up to date, and tells whether they stand in the scene.
bool SettleInWorld(const RectTransform& rect) {
    // Called for its side effect, the layout; the result is not needed.
    rect.LocalRect();
    const auto canvas = rect.GetCanvas();
    if (canvas) {
        canvas->Align();
    }
    return canvas && canvas->WorldSpace;
}

} // namespace

void RectTransform::Fields(core::FieldTable& fields) {
    std::optional<Vec2> size;
    fields("anchor", anchors)("pivot", pivot)("margin", margin)("position", offset)("size", size);
    // "size" sets both lengths, and is applied before "width" and "height" are read so that these
    // can still override one of them.
    if (size) {
        ownSize = {size->x, size->y};
    }
    fields("width", ownSize[0])("height", ownSize[1])("minSize", minSize)("maxSize", maxSize);
    fields("touchable", Touchable)("touchPadding", TouchPadding)("clip", Clips);
    fields("grow", Grow)("ignoreLayout", IgnoresLayout);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
            return rect;
        }
    }
    return nullptr;
}

Vec2 RectTransform::AnchoredPosition() const {
    return offset + MovedByOthers();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    MoveTo(restingPlace, position);
}

// The size beyond the share of the parent that the anchors span: 360 wide in a room of 400,
// stretched from 0 to 1, gives -40. Without a parent it is the whole size.
Vec2 RectTransform::SizeDelta() const {
    const RectTransform* parent = ParentRect();
    const Vec2 room = parent != nullptr ? RoomIn(parent->LocalRect()).Size() : Vec2(0);
    return LocalRect().Size() - room * (anchors.max - anchors.min);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    for (const int axis : {0, 1}) {
        if (anchors.Stretches(axis)) {
            // Changes the margins so that their total becomes -size, split by the pivot. Margins
            // of 10 and 10, size -40 and a pivot of 0.5 give a growth of -20, and so margins of 20
            // and 20.
            const float growth = size[axis] + margin.Total()[axis];
            margin.low[axis] -= growth * Pivot()[axis];
            margin.high[axis] -= growth * (1 - Pivot()[axis]);
        } else {
            ownSize.at(static_cast<std::size_t>(axis)) = size[axis];
        }
    }
    Invalidate();
}

void RectTransform::SetAnchors(const Anchors& value) {
    if (anchors != value) {
        anchors = value;
        Invalidate();
    }
}

Rect RectTransform::LocalRect() const {
    UISystem::Current().LayOutStaleRoots();
    return PlacedRect();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    SettleInWorld(*this);
    const auto [low, high] = PlacedRect();
    const SceneObject& space = Object();
    return {space.ToWorld({low, 0}), space.ToWorld({low.x, high.y, 0}), space.ToWorld({high, 0}),
            space.ToWorld({high.x, low.y, 0})};
}

// The upright box around all four corners, even when the rectangle is turned. In the world it is
// empty without a main camera, or as soon as one corner is not in front of it.
std::optional<Rect> RectTransform::ScreenRect() const {
    const bool inWorld = SettleInWorld(*this);
    const auto camera = inWorld ? Camera::Main() : nullptr;
    std::optional<Rect> span;
    for (const Vec3& corner : WorldCorners()) {
        const Vec3 seen = camera ? camera->WorldToScreen(corner) : corner;
        if (inWorld && (!camera || seen.z <= 0)) {
            return std::nullopt;
        }
        const Vec2 pixel = seen;
        span = span ? Rect{glm::min(span->min, pixel), glm::max(span->max, pixel)} : Rect{pixel, pixel};
    }
    return span;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel) const {
    const bool inWorld = SettleInWorld(*this);
    const auto camera = inWorld ? Camera::Main() : nullptr;
    if (inWorld && !camera) {
        return std::nullopt;
    }
    const Ray ray = camera ? camera->ScreenToRay(pixel) : Ray{{pixel, 0}, FORWARD};
    const Mat4& world = Object().WorldMatrix();
    // Solves position + x * right + y * up = origin + t * direction for x, y and t, so the third
    // column is the negated direction. On a screen-space canvas, an unturned rectangle at (100,
    // 50) with scale 2 maps pixel (140, 90) to (20, 20).
    const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
    // Zero when the ray runs along the plane or the scale has flattened an axis; there is no
    // single meeting point then.
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    const Vec3 met = glm::inverse(axes) * (ray.origin - Vec3(world[3]));
    // The third part is the way along the ray; in the world, zero or less is not in front of the
    // camera.
    return inWorld && met.z <= 0 ? std::nullopt : std::optional<Vec2>(met);
}

bool RectTransform::IsUnder(Vec2 pixel) const {
    const auto point = ScreenToLocal(pixel);
    // Read after ScreenToLocal, which has brought the layout up to date.
    const Rect rect = PlacedRect();
    return point && Rect{rect.min - TouchPadding.low, rect.max + TouchPadding.high}.Contains(*point);
}

Handle<Canvas> RectTransform::GetCanvas() const {
    return Object().GetComponentInParents<Canvas>();
}

// Goes on from partsSeen, where the last call stopped, so each component is cast only once and
// later additions are still picked up.
const UIParts& RectTransform::Parts() const {
    // An object's components are only ever added to.
    for (const auto& components = Object().Components(); partsSeen < components.size(); ++partsSeen) {
        Component* component = components[partsSeen].get();
        Note(component, parts.graphics);
        Note(component, parts.layout);
        Note(component, parts.group);
        Note(component, parts.button);
        parts.handlesTouches |=
            dynamic_cast<IPointerHandler*>(component) != nullptr || dynamic_cast<IDragHandler*>(component) != nullptr;
        parts.hasGuests |= dynamic_cast<ICanvasGuest*>(component) != nullptr;
        parts.isCanvas |= dynamic_cast<Canvas*>(component) != nullptr;
    }
    return parts;
}

void RectTransform::OnLoaded() {
    // Of returns the first match, so any further one on the object finds that it is not itself.
    if (Of(Object()) != this) {
        throw core::DataError("the object has more than one of RectTransform, Canvas and SafeArea");
    }
    Invalidate();
}

void RectTransform::OnEnable() {
    if (stale) {
        Invalidate();
    }
}

RectTransform* RectTransform::ParentRect() const {
    for (auto above = Object().Parent(); above; above = above->Parent()) {
        if (RectTransform* rect = Of(*above)) {
            return rect;
        }
    }
    return nullptr;
}

void SafeArea::Fields(core::FieldTable& fields) {
    // Set before the fields are read, so it is only a default that "anchor" can replace.
    SetAnchors({Vec2(0), Vec2(1)});
    RectTransform::Fields(fields);
}

Rect SafeArea::RoomIn(const Rect& parentRect) const {
    const Screen& screen = UISystem::Current().GetScreen();
    const float scale = GetCanvas()->ScaleFactor();
    // Turns pixels into canvas units: with scale 2, a safe area from 60 to 1900 on a screen 2000
    // high takes 30 off the bottom and 50 off the top.
    return Insets{screen.safeArea.min / scale, (screen.size - screen.safeArea.max) / scale}.Inside(parentRect);
}

} // namespace tarnwick::engine
