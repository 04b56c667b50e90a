#pragma once

#include "rules/player/HeroTypeFactory.h"
#include "rules/worldmap/BaseWorldMapRelatedModelService.h"

namespace tarnwick::vyk {

/// Makes the models of the hero types for the selector, and keeps the professions' unlock markers.
class HeroTypeService : public BaseWorldMapRelatedModelService<HeroTypeModelFactory> {
public:
    HeroTypeService(HeroTypeModelFactory& modelFactory, code::SimpleLocator& locator);

    /// The same models until the world map stops.
    std::vector<core::Handle<HeroTypeModel>> GetAllHeroTypes();

    bool IsWarriorUnlocked() const;
    void UnlockWarrior();
    bool IsMageUnlocked() const;
    void UnlockMage();
    bool IsThiefUnlocked() const;
    void UnlockThief();
};

} // namespace tarnwick::vyk
