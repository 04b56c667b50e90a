#pragma once

#include "engine/math/Math.h"

namespace tarnwick::engine {

/// The light and the air of a scene. Colour = albedo x (ambient + sun) in linear light, then haze, then sRGB.
struct Atmosphere {
    void Fields(core::FieldTable& fields);

    /// Points towards the sun.
    Vec3 SunDirection() const;

    Color sunColor{1, 0.914F, 0.753F};
    float sunStrength = 0.8F;
    /// Degrees above the horizon.
    float sunElevation = 40;
    /// Degrees from behind the default camera; negative is to its left.
    float sunAzimuth = -30;
    /// The sun keeps its azimuth to the camera, so that every side of what the camera circles is lit alike.
    bool sunFollowsCamera = false;

    /// The ambient light on a face that looks up, and on one that looks down.
    Color ambientSky{0.761F, 0.824F, 0.961F};
    Color ambientGround{0.647F, 0.588F, 0.69F};
    float ambientStrength = 1;

    Color hazeColor;
    /// The distances from the camera at which haze begins, and at which it reaches its strength.
    Vec2 hazeRange{100, 200};
    float hazeStrength = 0;

    /// A gradient of evenly spaced stops from the top of the screen down, in place of the camera's clear colour.
    std::vector<Color> sky;
};

} // namespace tarnwick::engine
