#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

namespace tarnwick::engine {

/// Emits and draws sprites. Play and Stop also reach the systems below it, so that one effect can be made of several.
class ParticleSystem : public Drawable, public ICanvasGuest {
public:
    void Fields(core::FieldTable& fields) override { settings.Fields(fields); }
    void Calls(CallTable& calls) override;

    /// Starts emitting anew; living particles stay. A system that is not running stays still.
    void Play();
    /// Stops emitting; living particles run out.
    void Stop();

    /// Throws an ArgumentError when there is no such burst.
    void SetBurstCount(int burst, int count);

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Where the living particles are: in the object's own space on a canvas, in the world otherwise.
    std::vector<Vec3> ParticlePositions() const;

    void Draw(CameraView& view) override;
    void DrawOnCanvas(QuadList& quads, const QuadStyle& style, float alpha) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Restart();
    void Emit(float seconds);
    void Spawn(int count);
    Vec3 NewDirection() const;
    void AddQuads(QuadList& quads, QuadStyle style, const Mat4& space, Quat facing, float alpha) const;

    ParticleSettings settings;
    std::vector<Particle> particles;
    bool emitting = false;
    float time = 0;
    /// The part of a particle that the rate has not yet emitted.
    float owed = 0;
};

} // namespace tarnwick::engine
