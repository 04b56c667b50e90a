/*
 * Keeps each enabled Lighting in a shared roster, which it joins and leaves with its enabled
 * state.
 */
#include "engine/render/Lighting.h"

#include "engine/Engine.h"
#include "engine/scene/Roster.h"

namespace tarnwick::engine {

void Lighting::OnEnable() {
    GetEngine().System<Roster<Lighting>>().Join(this);
}

void Lighting::OnDisable() {
    GetEngine().System<Roster<Lighting>>().Leave(this);
}

} // namespace tarnwick::engine
