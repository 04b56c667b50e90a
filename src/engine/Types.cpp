/*
 * Registers the engine's own asset and component classes, so that JSON files can create them by
 * class name.
 */
#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LoopMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/sdk/StorePurchaseButton.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

// The Engine constructor calls this with the game's classes already in `types`. A game class that
// shares its bare name with an engine class in the same registry therefore makes Add throw an
// ArgumentError. Assets and components are separate registries.
void RegisterEngineTypes(Types& types) {
    types.assets.Add<AudioMixerGroup, Material>();
    types.components.Add<ParentConstraint, Animator, LoopMotion, ParticleSystem, AudioSource>();
    types.components.Add<Camera, VirtualCamera, TargetGroup, BoxCollider, RigidBody>();
    types.components.Add<MeshRenderer, MaterialGroup, BlobShadow, Lighting>();
    types.components.Add<StorePurchaseButton>();
    RegisterUITypes(types);
}

} // namespace tarnwick::engine
