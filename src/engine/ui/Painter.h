#pragma once

#include "engine/render/QuadList.h"

namespace tarnwick::engine {

class Canvas;
class RectTransform;
class SceneObject;
struct CameraView;

/// Turns one canvas into quads. Each graphic paints through it, in the space of its own rectangle.
class Painter {
public:
    static constexpr Rect WHOLE_TEXTURE{Vec2(0), Vec2(1)};

    /// `cameraView` is null for a screen-space canvas.
    static void Paint(const Canvas& canvas, QuadList& target, const CameraView* cameraView);

    /// The colour with the fading of the groups and the tint of the buttons above.
    glm::u8vec4 Shade(const Color& color) const { return (color * tint).Bytes(); }
    /// How large a unit comes out on the screen.
    float PixelsPerUnit() const;

    /// `uv` runs from the top left corner; `edge` is for distance fields, as in QuadVertex.
    void Quad(const Texture* texture, const Rect& area, const Rect& uv, glm::u8vec4 color, Vec2 edge = Vec2(0));

private:
    /// What an object hands down to those below it.
    struct Inherited {
        Color tint;
        std::optional<Rect> clip;
        Vec3 shift{0};
    };

    Painter(QuadList& target, const CameraView* cameraView) : quads(target), view(cameraView) {}

    void PaintRect(const RectTransform& rect, Inherited state);
    void PaintChildren(const SceneObject& object, const Inherited& state);
    void PaintGuests(const SceneObject& object, const Inherited& state);
    void EnterSpace(const SceneObject& object, const Inherited& state);

    QuadList& quads;
    const CameraView* view;

    Vec3 origin{0};
    Vec3 right{0};
    Vec3 up{0};
    Color tint;
    QuadStyle style;
};

} // namespace tarnwick::engine
