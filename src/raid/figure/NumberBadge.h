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
    /// The degrees from the front of its room at which the camera looks at it.
    float ViewAngle() const { return viewAngle; }
    /// It glides there; a fit of 0 hides it.
    void Arrange(const Arrangement& arrangement) { wanted = arrangement; }
    const Arrangement& WantedArrangement() const { return wanted; }
    /// Swells for a moment.
    void Pulse();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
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
