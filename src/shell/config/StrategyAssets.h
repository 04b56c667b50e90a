/*
 * Turns the rules' algorithms into assets, so that data picks an algorithm by referring to an
 * asset of its class. The wrappers add no behaviour, and just the tower strategies add a field.
 * The class itself carries meaning: the checks of raids and tower rules use dynamic_cast on some
 * strategies to decide which settings they need.
 */
#pragma once

#include "rules/actor/HpOperations.h"
#include "rules/generation/ActorGenerationStrategies.h"
#include "rules/generation/ActorHPStrategies.h"
#include "rules/generation/HeroHPStrategies.h"
#include "rules/generation/RoomGenerationStrategies.h"
#include "rules/generation/TowerGenerationStrategies.h"
#include "rules/player/EnergyManagementStrategies.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

// Choosing one of these assets chooses the algorithm of the same name.

/// A tower strategy, with the text of its goal.
template <class Strategy> class BaseTowerGenerationStrategySO : public BaseLogicSO<Strategy> {
public:
    // The this-> is needed because GoalDescription comes from a base that depends on the template
    // parameter.
    void Fields(core::FieldTable& fields) override { fields("goalDescription", this->GoalDescription); }
};

class SimpleClearAllRoomsTowerGenerationStrategySO
    : public BaseTowerGenerationStrategySO<SimpleClearAllRoomsTowerGenerationStrategy> {};
class HeroHPThresholdTowerGenerationStrategySO
    : public BaseTowerGenerationStrategySO<HeroHPThresholdTowerGenerationStrategy> {};

class SimpleRoomGenerationStrategySO : public BaseLogicSO<SimpleRoomGenerationStrategy> {};
class HeroHPThresholdRoomGenerationStrategySO : public BaseLogicSO<HeroHPThresholdRoomGenerationStrategy> {};

class SimpleRandomActorGenerationStrategySO : public BaseLogicSO<SimpleRandomActorGenerationStrategy> {};
// Optional in a tower rule, whose validation does not demand a rounding strategy.
class SimpleActorHPRoundingStrategySO : public BaseLogicSO<SimpleActorHPRoundingStrategy> {};

class RandomActorHPGenerationStrategySO : public BaseLogicSO<RandomActorHPGenerationStrategy> {};
class SubtractActorHPGenerationStrategySO : public BaseLogicSO<SubtractActorHPGenerationStrategy> {};
// Works with one fixed factor, so an actor type that uses it must have minHPRate equal to
// maxHPRate.
class DivideActorHPGenerationStrategySO : public BaseLogicSO<DivideActorHPGenerationStrategy> {};
class AddIfLessActorHPGenerationStrategySO : public BaseLogicSO<AddIfLessActorHPGenerationStrategy> {};
// Actor rows with this strategy are exempt from the checks of their HP rates.
class AddIfEqualActorHPGenerationStrategySO : public BaseLogicSO<AddIfEqualActorHPGenerationStrategy> {};

// A tower rule must name a hero HP strategy; one left unset is reported, not replaced by a
// default.
class KeepHeroHPStrategySO : public BaseLogicSO<KeepHeroHPStrategy> {};
class RandomHeroHPStrategySO : public BaseLogicSO<RandomHeroHPStrategy> {};
class ResetHeroHPStrategySO : public BaseLogicSO<ResetHeroHPStrategy> {};
// The asset's name differs from its algorithm's. A rule that uses it also needs
// heroGenerationSettings with an hpForTowers list that reaches the last tower the rule can make.
class PredefinedHPHeroGenerationStrategySO : public BaseLogicSO<PredefinedHeroHPStrategy> {};

class SimpleAddOperationSO : public BaseLogicSO<SimpleAddOperation> {};
class SimpleSubtractOperationSO : public BaseLogicSO<SimpleSubtractOperation> {};
class SimpleMultiplyOperationSO : public BaseLogicSO<SimpleMultiplyOperation> {};
class SimpleDivideOperationSO : public BaseLogicSO<SimpleDivideOperation> {};
class AddIfLessOperationSO : public BaseLogicSO<AddIfLessOperation> {};
class AddIfEqualOperationSO : public BaseLogicSO<AddIfEqualOperation> {};
class PassIfEqualOperationSO : public BaseLogicSO<PassIfEqualOperation> {};

class TicketsEnergyManagementStrategySO : public BaseLogicSO<TicketsEnergyManagementStrategy> {};
class StaminaEnergyManagementStrategySO : public BaseLogicSO<StaminaEnergyManagementStrategy> {};
class LivesEnergyManagementStrategySO : public BaseLogicSO<LivesEnergyManagementStrategy> {};

} // namespace tarnwick::vyk
