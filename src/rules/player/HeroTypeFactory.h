#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/AuthoredEntityFactory.h"
#include "rules/player/HeroType.h"

namespace tarnwick::vyk {

/// Lists the game's hero types by id.
class HeroTypeFactory : public AuthoredEntityFactory<HeroType> {
public:
    explicit HeroTypeFactory(code::SimpleLocator& locator)
        : AuthoredEntityFactory(locator, "HeroType cannot be created dynamically!") {}
};

/// Stores the models of the hero types.
class HeroTypeModelFactory : public code::BaseModelFactory<HeroTypeModel, HeroTypeFactory> {
public:
    using BaseModelFactory::BaseModelFactory;

    /// Drops the models only: the hero types are authored, and stay for the whole run.
    void Clear() override { BaseStorage::Clear(); } // NOLINT(bugprone-parent-virtual-call)
};

} // namespace tarnwick::vyk
