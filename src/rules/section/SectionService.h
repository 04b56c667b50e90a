#pragma once

#include "rules/raid/BaseRaidRelatedModelService.h"
#include "rules/section/SectionFactory.h"

namespace tarnwick::vyk {

class HeroModel;
class RoomModel;
class TowerModel;

/// Carries out the player's two moves: turning a section and dropping the hero into another.
class SectionService : public BaseRaidRelatedModelService<SectionModelFactory> {
public:
    using BaseRaidRelatedModelService::BaseRaidRelatedModelService;

    /// Drops the hero into the section's room in the active column; a refused drop only raises the block hooks.
    void DropHeroInSection(core::Handle<HeroModel> hero, core::Handle<SectionModel> section);

    /// Raises ShowBlock on whatever is in the way. Only sections of the active tower are valid.
    bool IsSectionValidToMoveIn(core::Handle<SectionModel> section);

    /// Turns by one room, to the right for a direction above 0, if the section may turn. The hero turns with his room.
    void RotateSection(core::Handle<SectionModel> section, int direction, bool turnCamera);

    /// Only the hero's section turns; once he is defeated all do, so that a reset can turn them back.
    bool IsSectionAbleToRotate(const SectionModel& section) const;

    /// Marks the section when all its rooms are completed.
    bool CalculateSectionIsCompleted(SectionModel& section);

    /// Undoes a collapse.
    void ReturnSectionToOrigin(core::Handle<SectionModel> section);

    /// Undoes the turns and resets the rooms.
    void ResetSection(core::Handle<SectionModel> section);

    /// Exchanges two rows of a tower without raising a hook.
    void SwapSections(TowerModel& tower, int firstSectionIndex, int secondSectionIndex);

private:
    core::Handle<RoomModel> RoomInActiveColumn(const Section& section) const;
    bool IsSectionGuarded(const Section& section);
    bool IsBlockingEnemyBetweenSections(const Section& from, const Section& to);
    bool IsSectionAbleToCollapse(const SectionModel& section) const;
    void CollapseSection(core::Handle<SectionModel> section);
};

} // namespace tarnwick::vyk
