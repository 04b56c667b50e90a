#pragma once

namespace tarnwick::vyk {

struct ActorType;
struct ActorTypeGenerationSettings;
class TowerGenerationContext;

/// Whether an actor of that type may come next in the room being filled. Draws nothing.
bool IsActorTypeValidForRoom(const ActorType& type, const ActorTypeGenerationSettings& limits,
                             const TowerGenerationContext& context);

} // namespace tarnwick::vyk
