#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace tarnwick::vyk {

/// The pillars of a floor, kept as the corners of their footprints, which tell how much of a figure they hide from the
/// camera.
class FloorPillars {
public:
    /// Takes the objects below the floor whose names start with the prefix, and the meshes below them.
    void Collect(engine::SceneObject& floor, std::string_view prefix);
    /// The share of the width of an area, seen in a plane at that depth before the eye, that the pillars whose middles
    /// are nearer than `behind` cover.
    float HiddenShare(const engine::Transform& eye, const engine::Rect& area, float depth, float behind) const;

private:
    /// The footprint's outermost points in eight directions, at the foot and at the top; in the floor's space.
    struct Pillar {
        std::array<engine::Vec3, 16> corners{};
        engine::Vec3 middle{0};
    };

    core::Handle<engine::SceneObject> floor;
    std::vector<Pillar> pillars;
};

} // namespace tarnwick::vyk
