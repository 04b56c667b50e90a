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

    /// What it would cover of the camera's plane, in world units; without width when it does not show.
    engine::Rect Area(const engine::Quat& cameraRotation, const Arrangement& arrangement) const;
    /// It glides there.
    void Arrange(const Arrangement& arrangement) { wanted = arrangement; }
    const Arrangement& WantedArrangement() const { return wanted; }
    /// Swells for a moment.
    void Pulse();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    engine::Vec3 Anchor() const { return Object().Parent()->ToWorld(engine::UP * anchorHeight); }

    core::Handle<engine::SceneObject> marker;
    /// The degrees from the front of the room beyond which it does not show.
    float widestAngle = 0;

    core::Handle<engine::RectTransform> canvas;
    float anchorHeight = 0;
    float unitScale = 1;
    bool isInView = true;
    float swell = 1;
    Arrangement wanted;
    Arrangement shown;
};

} // namespace tarnwick::vyk
