#pragma once

#include "core/DataAsset.h"
#include "shell/config/AssetChecks.h"

namespace tarnwick::vyk {

/// An asset that is an object of the rules. Whoever holds the rules' type can cast back to the asset.
template <class Logic> class BaseLogicSO : public core::DataAsset, public Logic {};

/// An asset whose object goes by the asset's own name.
template <class Logic> class BaseNamedSO : public BaseLogicSO<Logic> {
public:
    void OnLoaded() override { this->Name = this->AssetName; }
};

/// An asset that is an entity. Saves refer to it by its id, which is distinct within its kind and must never change.
template <class Entity> class BaseEntitySO : public BaseLogicSO<Entity> {
public:
    void Fields(core::FieldTable& fields) override { fields("id", this->Id); }
};

/// Lists every entity of one kind, for the rules to store at start-up.
template <class Entity> class BaseStorageSO : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override { fields("items", ItemsList); }
    void Validate(std::vector<std::string>& problems) const override {
        AssetChecks(problems).DistinctIds("items", ItemsList);
    }

    std::vector<Entity*> ItemsList;
};

} // namespace tarnwick::vyk
