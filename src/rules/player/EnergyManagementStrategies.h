#pragma once

#include "rules/player/GameItemsCollectionEnergy.h"

namespace tarnwick::vyk {

/// Decides at which moment of an action its cost is paid; a moment that a strategy leaves alone is free.
class IEnergyManagementStrategy {
public:
    using Energy = GameItemsCollectionEnergy;

    virtual ~IEnergyManagementStrategy() = default;

    virtual bool IsEnoughEnergyForAction(const Energy& energy, const Energy& cost) const {
        return energy.IsMoreOrEqual(cost);
    }
    virtual void StartAction(Energy& /*energy*/, const Energy& /*cost*/) const {}
    virtual void CompleteAction(Energy& /*energy*/, const Energy& /*cost*/) const {}
    virtual void FailAction(Energy& /*energy*/, const Energy& /*cost*/) const {}
};

/// Pays to start.
class TicketsEnergyManagementStrategy : public IEnergyManagementStrategy {
public:
    void StartAction(Energy& energy, const Energy& cost) const override { energy.Subtract(cost); }
};

/// Pays for success.
class StaminaEnergyManagementStrategy : public IEnergyManagementStrategy {
public:
    void CompleteAction(Energy& energy, const Energy& cost) const override { energy.Subtract(cost); }
};

/// Pays for failure.
class LivesEnergyManagementStrategy : public IEnergyManagementStrategy {
public:
    /// A raid can be lost again after a tower reset, when the first defeat may have taken the last life.
    void FailAction(Energy& energy, const Energy& cost) const override { energy.SubtractAvailable(cost); }
};

} // namespace tarnwick::vyk
