/*
 * Keeps enabled drawables in the roster; an override of either method must call it, as
 * ParticleSystem does.
 */
#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/scene/Roster.h"

namespace tarnwick::engine {

void Drawable::OnEnable() {
    GetEngine().System<Roster<Drawable>>().Join(this);
}

void Drawable::OnDisable() {
    GetEngine().System<Roster<Drawable>>().Leave(this);
}

} // namespace tarnwick::engine
