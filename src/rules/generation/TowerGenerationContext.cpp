/*
 * Starts a rule's strategies for one tower and answers questions about progress along its path.
 */
#include "rules/generation/TowerGenerationContext.h"

#include "rules/generation/ActorGenerationStrategies.h"
#include "rules/generation/HeroHPStrategies.h"
#include "rules/generation/TowerGenerationStrategies.h"
#include "rules/room/Room.h"

namespace tarnwick::vyk {

void TowerGenerationContext::Init() {
    // An Init may draw, as that of RandomHeroHPStrategy does, so this order is part of what a seed
    // determines.
    core::Require(Rule.TowerGenerationStrategy).Init(*this);
    core::Require(Rule.ActorGenerationStrategy).Init(*this);
    core::Require(Rule.HeroHPStrategy).Init(*this);
}

int TowerGenerationContext::ActorsInRoom() const {
    return static_cast<int>(Room->Actors.size());
}

bool TowerGenerationContext::IsAtLastActorOfTower() const {
    // With 4 actors drawn for the last room, this is true while it holds 3.
    return AvailableRooms.size() == 1 && ActorsToGenerateInRoom == ActorsInRoom() + 1;
}

} // namespace tarnwick::vyk
