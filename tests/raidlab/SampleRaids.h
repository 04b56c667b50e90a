#pragma once

#include "rules/actor/ActorType.h"
#include "rules/actor/HpOperations.h"
#include "rules/generation/ActorGenerationStrategies.h"
#include "rules/generation/ActorHPStrategies.h"
#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/HeroHPStrategies.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/generation/RoomGenerationStrategies.h"
#include "rules/generation/TowerGenerationRule.h"
#include "rules/generation/TowerGenerationStrategies.h"

namespace tarnwick::vyk {

/// Actor types that cover every operation, HP strategy and archetype.
struct Bestiary {
    Bestiary();

    ActorType Slime;  ///< adds if less
    ActorType Archer; ///< adds if less, and strikes first
    ActorType Ghost;  ///< adds if equal
    ActorType Ogre;   ///< a blocker that adds if less
    ActorType Guard;  ///< a guard that lets an equal pass
    ActorType Potion; ///< an artifact that adds
    ActorType Spikes; ///< an artifact that subtracts
    ActorType Sword;  ///< an artifact that multiplies
    ActorType Curse;  ///< an artifact that divides
};

/// A tower rule together with all its parts, to be changed freely. It starts as 3 floors of 2 rooms with one actor
/// each, a hero of 10 HP and no actor types.
struct SampleRule : TowerGenerationRule {
    SampleRule();
    SampleRule(const SampleRule&) = delete;
    SampleRule& operator=(const SampleRule&) = delete;

    void SetSize(int minHeight, int maxHeight, int minWidth, int maxWidth);

    vyk::TowerGenerationSettings Shape;
    vyk::RoomGenerationSettings Rooms{.MinActorsPerRoom = 1, .MaxActorsPerRoom = 1};
    vyk::ActorGenerationSettings Actors;
    MinMaxHPHeroGenerationSettings Hero;

    SimpleClearAllRoomsTowerGenerationStrategy ClearAllRooms;
    SimpleRoomGenerationStrategy FillRooms;
    SimpleRandomActorGenerationStrategy RandomActors;
    SimpleActorHPRoundingStrategy Rounding;
    ResetHeroHPStrategy ResetHP;
    KeepHeroHPStrategy KeepHP;
    RandomHeroHPStrategy RandomHP;
};

/// Settings that reach every branch of generation, the overflow of HP included; they are not meant to be winnable.
struct VariedRaids : RandomRaidGenerationSettings {
    VariedRaids();

    Bestiary Types;
    SampleRule Plain;
    SampleRule Crowded;
    SampleRule Guarded;
};

} // namespace tarnwick::vyk
