#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace tarnwick::vyk {

/// Keeps a world-space canvas over the head of the figure that is its parent. It shrinks away as the figure's room
/// turns from the camera, where the numbers would pile up.
class NumberBadge : public engine::Component {
public:
    /// How it is moved from its place over the head, across the screen and up in world units, and how much it shrinks.
    struct Arrangement {
        engine::Vec2 offset{0};
        float fit = 1;
    };

    void Fields(core::FieldTable& fields) override;

    /// Those that are enabled.
    static const std::vector<NumberBadge*>& All();

    /// How far in front of the camera it is.
    float Depth(const engine::Transform& eye) const { return eye.ToLocal(Anchor()).z; }
    /// What it would cover of a plane at that depth before the camera, in world units; nothing when it does not show.
    engine::Rect Area(const engine::Transform& eye, float depth, const Arrangement& arrangement) const;
    /// What the body of its figure covers of that plane, as the box round it at rest, whether its number shows or not.
    engine::Rect FigureArea(const engine::Transform& eye, float depth);
    /// The same for a cut through the middle of the body from side to side, which is nearer than the box to what is
    /// seen of it from the side.
    engine::Rect FigureCut(const engine::Transform& eye, float depth);
    /// The degrees from the front of its room at which the camera looks at it.
    float ViewAngle() const { return viewAngle; }
    /// It glides there; a fit of 0 hides it.
    void Arrange(const Arrangement& arrangement) { wanted = arrangement; }
    /// It moves there at once.
    void Place(const Arrangement& arrangement) { wanted = shown = arrangement; }
    /// It goes at once, as its figure does behind what hides it, and grows back when it is arranged again.
    void Vanish() { wanted.fit = shown.fit = 0; }
    const Arrangement& WantedArrangement() const { return wanted; }
    /// Swells for a moment.
    void Pulse();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// Takes that share of the way from where it is shown to where it is wanted, and stands there.
    void Follow(float share);
    bool IsInView() const { return viewAngle < widestAngle; }
    engine::Vec3 Anchor() const { return Object().Parent()->ToWorld(engine::UP * anchorHeight); }
    /// In the figure's own space, taken when it is first asked for and the figure has not shrunk away.
    const std::optional<engine::Bounds>& FigureBounds();

    core::Handle<engine::SceneObject> marker;
    /// The degrees from the front of the room beyond which it does not show.
    float widestAngle = 0;

    core::Handle<engine::RectTransform> canvas;
    float anchorHeight = 0;
    std::optional<engine::Bounds> figureBounds;
    float unitScale = 1;
    float viewAngle = 0;
    float swell = 1;
    Arrangement wanted;
    Arrangement shown;
};

} // namespace tarnwick::vyk
