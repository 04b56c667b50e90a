/*
 * Turns the sun's two angles into a direction by swinging the backward axis up and then round; the
 * default 40 and -30 give about (-0.38, 0.64, -0.66), up, left and behind.
 */
#include "engine/render/Atmosphere.h"

namespace tarnwick::engine {

void Atmosphere::Fields(core::FieldTable& fields) {
    fields("sunColor", sunColor)("sunStrength", sunStrength)("sunElevation", sunElevation)("sunAzimuth", sunAzimuth);
    fields("sunFollowsCamera", sunFollowsCamera);
    fields("ambientSky", ambientSky)("ambientGround", ambientGround)("ambientStrength", ambientStrength);
    fields("hazeColor", hazeColor)("hazeRange", hazeRange)("hazeStrength", hazeStrength)("sky", sky);
}

Vec3 Atmosphere::SunDirection() const {
    return FromEuler({sunElevation, -sunAzimuth, 0}) * -FORWARD;
}

} // namespace tarnwick::engine
