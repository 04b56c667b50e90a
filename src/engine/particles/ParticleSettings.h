#pragma once

#include "engine/assets/AssetReferences.h"

namespace tarnwick::engine {

/// What a particle system emits. A pair of numbers is a range that each particle draws from.
struct ParticleSettings {
    struct Burst {
        void Fields(core::FieldTable& fields) { fields("time", time)("count", count); }

        float time = 0;
        int count = 0;
    };

    void Fields(core::FieldTable& fields) {
        fields.Required("sprite", sprite)("additive", additive)("onCanvas", onCanvas);
        fields("playOnEnable", playOnEnable)("loop", loop)("duration", duration)("rate", rate)("bursts", bursts);
        fields("area", area)("direction", direction)("spread", spread)("speed", speed)("lifetime", lifetime);
        fields("size", size)("angle", angle)("spin", spin)("colors", colors)("gravity", gravity)("drag", drag);
        fields("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife)("maxParticles", maxParticles);
    }

    const Sprite* sprite = nullptr;
    bool additive = false;
    /// The canvas above draws the particles, which move in the object's own plane and units. Otherwise they move in
    /// the world, face the camera, and stay behind when the object moves.
    bool onCanvas = false;

    bool playOnEnable = false;
    bool loop = false;
    /// For how long it emits `rate` particles a second, and its bursts.
    float duration = 1;
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    /// Half the size of the box in which particles are born.
    Vec3 area{0};
    Vec3 direction = UP;
    /// The degrees by which a particle may leave that direction; 180 is every way.
    float spread = 180;
    Vec2 speed{1};
    Vec2 lifetime{1};
    Vec2 size{1};
    /// Degrees, and degrees a second.
    Vec2 angle{0};
    Vec2 spin{0};
    /// Each particle takes one.
    std::vector<Color> colors;

    float gravity = 0;
    /// The rate, a second, at which speed dies away.
    float drag = 0;
    /// Evenly spaced factors from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
};

} // namespace tarnwick::engine
