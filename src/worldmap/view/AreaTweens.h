#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace tarnwick::vyk {

/// The movements of an area's parts. None is played yet, and heights are those at the time of the call.
namespace area_tweens {

engine::Tween StirFog(engine::SceneObject& fog);
/// Every cloud swells, and then shrinks to nothing.
engine::Tween DissolveFog(engine::SceneObject& fog);
/// Hides the tiles below their places at once; the tween brings them up, one after another.
engine::Tween SinkAndRaiseTiles(engine::SceneObject& ground);
/// Flattens the details at once; the tween lets them spring up.
engine::Tween FlattenAndGrowDetails(engine::SceneObject& details);
/// From scale 0.
engine::Tween PlantMark(engine::SceneObject& mark);
engine::Tween Bounce(engine::SceneObject& object);
engine::Tween Stretch(engine::SceneObject& object);

} // namespace area_tweens

} // namespace tarnwick::vyk
