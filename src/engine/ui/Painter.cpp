/*
 * Walks the tree under a canvas and turns its graphics into quads. Tint, clip and shift travel
 * down as a value, so a change made for one object reaches those below it but not its siblings.
 * Before a graphic paints, EnterSpace copies that state and the object's axes into the painter,
 * where Quad, Shade and PixelsPerUnit read them; these three are therefore only meaningful while a
 * graphic paints.
 */
#include "engine/ui/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

namespace {

// Rectangles that do not meet give an empty one, not an inverted one: 0 to 10 and 20 to 30 become
// 20 to 20.
Rect Overlap(const Rect& first, const Rect& second) {
    const Vec2 low = glm::max(first.min, second.min);
    return {low, glm::max(low, glm::min(first.max, second.max))};
}

// Tests the height only; a quad that lies beside the clip still counts as inside.
bool IsOutside(const Rect& clip, const std::array<QuadVertex, 4>& corners) {
    const auto [bottom, top] =
        std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y, corners[3].position.y});
    return top < clip.min.y || bottom > clip.max.y;
}

} // namespace

void Painter::Paint(const Canvas& canvas, QuadList& target, const CameraView* cameraView) {
    Painter(target, cameraView).PaintRect(canvas, {});
}

// Measures the longer of the two axes. Without a camera view, world units are already pixels.
// Otherwise both ends of the unit are projected; that space is 2 wide, hence the half: a step of
// 0.1 across a screen of 1000 pixels is 50 pixels.
float Painter::PixelsPerUnit() const {
    const Vec3 unit = glm::length(right) > glm::length(up) ? right : up;
    if (view == nullptr) {
        return glm::length(unit);
    }
    const Vec4 from = view->viewProjection * Vec4(origin, 1);
    const Vec4 to = view->viewProjection * Vec4(origin + unit, 1);
    return glm::length((Vec2(to) / to.w - Vec2(from) / from.w) * UISystem::Current().GetScreen().size) / 2;
}

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& uv, glm::u8vec4 color, Vec2 edge) {
    const Vec3 corner = origin + right * area.min.x + up * area.min.y;
    const Vec3 across = right * (area.max.x - area.min.x);
    const Vec3 upwards = up * (area.max.y - area.min.y);
    // Corners go from the bottom left by way of the top left. As v runs downwards and `up`
    // upwards, the bottom corners take uv.max.y.
    const std::array<QuadVertex, 4> corners{{{corner, {uv.min.x, uv.max.y}, color, edge},
                                             {corner + upwards, uv.min, color, edge},
                                             {corner + upwards + across, {uv.max.x, uv.min.y}, color, edge},
                                             {corner + across, uv.max, color, edge}}};
    // Most of a long list is scrolled out of sight.
    if (color.a == 0 || (view == nullptr && style.clip && IsOutside(*style.clip, corners))) {
        return;
    }
    style.texture = texture;
    quads.Add(style, corners);
}

void Painter::PaintRect(const RectTransform& rect, Inherited state) {
    const UIParts& parts = rect.Parts();
    if (parts.group != nullptr && parts.group->IsRunning()) {
        state.tint.a *= parts.group->Alpha;
    }
    // Leaves out everything below as well, guests included, since alpha is only ever multiplied on
    // the way down.
    if (state.tint.a <= 0) {
        return;
    }
    Vec3 faceShift = state.shift;
    if (parts.button != nullptr && parts.button->IsRunning()) {
        state.tint = state.tint * parts.button->CurrentLook().tint;
        // The sink is in the object's own units, so it goes along the world up axis, scale
        // included.
        faceShift -= Vec3(rect.Object().WorldMatrix()[1]) * parts.button->CurrentLook().sink;
    }
    if (rect.Clips) {
        const Rect own = rect.ScreenRect().value_or(Rect{});
        // Clips narrow on the way down: an inner one cannot show what an outer one hides.
        state.clip = Overlap(state.clip.value_or(own), own);
    }
    for (const Graphic* graphic : parts.graphics) {
        if (graphic->IsRunning()) {
            // Entered again for each graphic, because the shift changes after the first.
            EnterSpace(rect.Object(), state);
            graphic->Paint(*this, rect.PlacedRect());
        }
        // The first graphic is the button itself; what follows lies on its face.
        state.shift = faceShift;
    }
    if (parts.hasGuests) {
        PaintGuests(rect.Object(), state);
    }
    PaintChildren(rect.Object(), state);
}

void Painter::PaintChildren(const SceneObject& object, const Inherited& state) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        if (!child.IsActiveSelf()) {
            continue;
        }
        const RectTransform* rect = RectTransform::Of(child);
        // A plain object between rectangles passes the state on untouched. A nested canvas is
        // skipped with all that lies below it.
        if (rect == nullptr) {
            PaintGuests(child, state);
            PaintChildren(child, state);
        } else if (!rect->Parts().isCanvas) {
            PaintRect(*rect, state);
        }
    }
}

void Painter::PaintGuests(const SceneObject& object, const Inherited& state) {
    for (const auto& component : object.Components()) {
        auto* guest = dynamic_cast<ICanvasGuest*>(component.get());
        if (guest != nullptr && component->IsRunning()) {
            // Guests get only the clip and the alpha; a button's tint and shift do not reach them.
            guest->DrawOnCanvas(quads, {nullptr, false, state.clip}, state.tint.a);
        }
    }
}

void Painter::EnterSpace(const SceneObject& object, const Inherited& state) {
    const Mat4& world = object.WorldMatrix();
    origin = Vec3(world[3]) + state.shift;
    right = Vec3(world[0]);
    up = Vec3(world[1]);
    tint = state.tint;
    style.clip = state.clip;
}

} // namespace tarnwick::engine
