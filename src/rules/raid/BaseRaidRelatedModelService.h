#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModelService.h"
#include "rules/raid/CurrentRaid.h"

namespace tarnwick::vyk {

/// Logs and calls `clear` whenever the game's raid context is cleaned, for as long as the service lives.
void ClearWithRaid(const code::BaseService& service, core::Action clear);

/// A model service whose models and entities end with the raid. The GameContext must be in the locator before it is
/// made.
template <class Models> class BaseRaidRelatedModelService : public code::BaseModelService<Models> {
public:
    BaseRaidRelatedModelService(Models& modelFactory, code::SimpleLocator& locator)
        : code::BaseModelService<Models>(modelFactory, locator) {
        ClearWithRaid(*this, [this] { this->ModelFactory->Clear(); });
    }

    /// Empty when the entity has no model.
    auto ModelOf(const typename Models::EntityType& entity) const { return this->GetModelById(entity.Id); }
};

} // namespace tarnwick::vyk
