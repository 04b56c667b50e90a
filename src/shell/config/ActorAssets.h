#pragma once

#include "rules/actor/ActorType.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

/// A kind of enemy, artifact, blocker or guard. Without a name of its own it takes the asset's.
class ActorTypeSO : public BaseLogicSO<ActorType> {
public:
    void Fields(core::FieldTable& fields) override;
    void OnLoaded() override;
    void Validate(std::vector<std::string>& problems) const override;
};

} // namespace tarnwick::vyk
