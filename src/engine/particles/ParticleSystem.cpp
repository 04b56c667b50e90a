/*
 * Keeps the living particles of one system and turns them into quads. Each late frame moves and
 * ages them, removes the dead and then spawns new ones by bursts and rate; drawing only reads the
 * result. The setting onCanvas decides both the space in which particles are stored and the draw
 * method that adds them, so Spawn and AddQuads depend on the same choice. Stopping ends births
 * alone, while disabling also drops the living.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/CallList.h"

#include <fmt/core.h>

namespace tarnwick::engine {

namespace {

float DrawFrom(Vec2 range) {
    return Engine::Current().Rng.Range(range.x, range.y);
}

// Blends the two entries nearest to a share of 0 to 1; an empty curve is a factor of 1. With {1,
// 1, 0}, a share of 0.75 gives place 1.5 and so 0.5. The caps on the indices keep a share of 1 on
// the last entry.
float CurveAt(const std::vector<float>& curve, float share) {
    if (curve.empty()) {
        return 1;
    }
    const float place = share * static_cast<float>(curve.size() - 1);
    const auto from = std::min(static_cast<std::size_t>(place), curve.size() - 1);
    return glm::mix(curve[from], curve[std::min(from + 1, curve.size() - 1)], place - static_cast<float>(from));
}

} // namespace

void ParticleSystem::Calls(CallTable& calls) {
    calls("PlayParticles", this, &ParticleSystem::Play);
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->emitting = false;
    }
}

void ParticleSystem::SetBurstCount(int burst, int count) {
    if (burst < 0 || burst >= std::ssize(settings.bursts)) {
        throw core::ArgumentError(fmt::format("{} has no burst {}", Name(), burst));
    }
    settings.bursts[static_cast<std::size_t>(burst)].count = count;
}

void ParticleSystem::Draw(CameraView& view) {
    if (!settings.onCanvas && !particles.empty()) {
        AddQuads(view.effects, {}, Mat4(1), view.rotation, 1);
    }
}

void ParticleSystem::DrawOnCanvas(QuadList& quads, const QuadStyle& style, float alpha) {
    if (settings.onCanvas && !particles.empty()) {
        AddQuads(quads, style, Object().WorldMatrix(), NO_ROTATION, alpha);
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (settings.playOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (!emitting && particles.empty()) {
        return;
    }
    const float seconds = GetEngine().Time.DeltaTime;
    // Exponential, so that two short frames slow a particle as much as one long frame of the same
    // total.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - UP * (settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // The dead go before Emit, which makes room under maxParticles; newborns first move in the
    // next frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) {
        Emit(seconds);
    }
}

std::vector<Vec3> ParticleSystem::ParticlePositions() const {
    std::vector<Vec3> positions;
    positions.reserve(particles.size());
    for (const Particle& particle : particles) {
        positions.push_back(particle.position);
    }
    return positions;
}

void ParticleSystem::Restart() {
    emitting = IsRunning();
    time = 0;
}

void ParticleSystem::Emit(float seconds) {
    for (const auto& burst : settings.bursts) {
        // The window holds its start but not its end, so a burst on the border of two frames fires
        // once.
        if (burst.time >= time && burst.time < time + seconds) {
            Spawn(burst.count);
        }
    }
    owed += settings.rate * seconds;
    Spawn(static_cast<int>(owed));
    // At a rate of 40 and frames of 0.02 seconds, owed grows from 0.8 to 1.6, which spawns one and
    // carries 0.6.
    owed = glm::fract(owed);

    time += seconds;
    if (time >= settings.duration) {
        emitting = settings.loop;
        time = 0;
    }
}

void ParticleSystem::Spawn(int count) {
    const auto& colors = settings.colors;
    // With 190 of 200 alive, a burst of 30 spawns 10; the rest are dropped, not delayed.
    for (count = std::min(count, settings.maxParticles - ParticleCount()); count > 0; --count) {
        const Vec3 offset = settings.area * Vec3(DrawFrom({-1, 1}), DrawFrom({-1, 1}), DrawFrom({-1, 1}));
        const Vec3 velocity = NewDirection() * DrawFrom(settings.speed);
        // On a canvas the object's matrix is applied at drawing, so particles follow it; otherwise
        // its place and rotation are fixed at birth.
        const Quat rotation = settings.onCanvas ? NO_ROTATION : Object().Rotation();
        const Vec3 origin = settings.onCanvas ? Vec3(0) : Object().Position();
        const auto pick = static_cast<std::size_t>(GetEngine().Rng.Range(0, static_cast<int>(colors.size())));
        // The floor under lifetime keeps AddQuads from dividing by zero.
        particles.push_back({origin + rotation * offset, rotation * velocity, colors.empty() ? Color() : colors[pick],
                             DrawFrom(settings.size), DrawFrom(settings.angle), DrawFrom(settings.spin),
                             std::max(DrawFrom(settings.lifetime), 0.001F)});
    }
}

Vec3 ParticleSystem::NewDirection() const {
    const Vec3 direction = NormalizedOrZero(settings.direction);
    if (settings.onCanvas) {
        return AngleAxis(DrawFrom({-settings.spread, settings.spread}), FORWARD) * direction;
    }
    // Even over the cone's cap, so that a wide spread does not bunch in the middle.
    const float tilt = glm::degrees(std::acos(DrawFrom({std::cos(glm::radians(settings.spread)), 1})));
    // Tips the up axis by tilt, spins it about y, then carries up onto the wanted direction. With
    // a spread of 90, a draw of 0.5 tilts by 60 degrees.
    return Quat(UP, direction) * FromEuler({tilt, DrawFrom({0, 360}), 0}) * UP;
}

void ParticleSystem::AddQuads(QuadList& quads, QuadStyle style, const Mat4& space, Quat facing, float alpha) const {
    const Texture& texture = settings.sprite->texture;
    style.texture = &texture;
    style.additive = settings.additive;
    const glm::mat3 axes(space);
    const float aspect = static_cast<float>(texture.size.y) / static_cast<float>(texture.size.x);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // The size is the full width, and the height follows the texture: a size of 2 on 64 by 32
        // pixels gives half extents of 1 and 0.5.
        const float half = particle.size * CurveAt(settings.sizeOverLife, life) / 2;
        const Quat turn = facing * AngleAxis(particle.angle, FORWARD);
        quads.Add(style, space * Vec4(particle.position, 1), axes * (turn * RIGHT * half),
                  axes * (turn * UP * (half * aspect)),
                  particle.color.WithAlpha(particle.color.a * alpha * CurveAt(settings.alphaOverLife, life)));
    }
}

} // namespace tarnwick::engine
