#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace tarnwick::vyk {

/// Keeps a world-space canvas over the head of the figure that is its parent. It shrinks away as the figure's room
/// turns from the camera, where the numbers would pile up.
class NumberBadge : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// Where its foot is when it is not lifted, in the world.
    engine::Vec3 Anchor() const { return Object().Parent()->ToWorld(anchor); }
    /// In world units, before it is fitted; zero when it does not show.
    engine::Vec2 FullSize() const;
    /// It glides there.
    void Arrange(float lift, float fit);
    /// Swells for a moment.
    void Pulse();

private:
    void OnLoaded() override;
    void OnEnable() override { isPlaced = false; }
    void OnFrame() override;

    core::Handle<engine::SceneObject> marker;
    /// The degrees from the front of the room between which it shrinks to nothing.
    engine::Vec2 fadeAngles{0};

    core::Handle<engine::RectTransform> canvas;
    engine::Vec3 anchor{0};
    float unitScale = 1;
    float presence = 1;
    float swell = 1;
    /// The lift and the fit.
    engine::Vec2 wanted{0, 1};
    engine::Vec2 shown{0, 1};
    bool isPlaced = false;
};

} // namespace tarnwick::vyk
