#pragma once

#include "raid/tower/WidthVariants.h"

namespace tarnwick::vyk {

/// The islet under a tower, which is made to suit the tower's width and its place in the rising row.
class TowerGround : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// Call it once the tower stands in its place.
    void Fit(int width, int towerIndex);
    /// How wide a view the tower needs, in world units.
    float FramedWidth() const { return framedWidth; }

private:
    struct Measures {
        void Fields(core::FieldTable& fields) { fields("isletScale", isletScale)("framedWidth", framedWidth); }

        float isletScale = 1;
        float framedWidth = 0;
    };

    core::Handle<engine::SceneObject> islet;
    core::Handle<engine::SceneObject> shore;
    /// From the top down; each is one unit high.
    std::vector<core::Handle<engine::SceneObject>> cliffs;
    core::Handle<WidthVariants> footing;
    /// From one room upwards.
    std::vector<Measures> measuresByWidth;

    float framedWidth = 0;
};

} // namespace tarnwick::vyk
