#pragma once

#include "raidlab/SampleRaids.h"
#include "rules/RulesTest.h"
#include "rules/actor/HeroService.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/raid/RaidService.h"
#include "rules/section/SectionService.h"

namespace tarnwick::vyk {

/// Plays raids in the camp as the raid scene would, and notes every hook in `events`, under names such as "hero",
/// "Slime7", "room2.0" (the row and the first column), "floor2", "tower0" and "raid".
class RaidTest : public RulesTest {
protected:
    using Events = std::vector<std::string>;
    using RoomScript = std::vector<std::pair<const ActorType*, int>>;
    using FloorScript = std::vector<RoomScript>;

    struct TowerScript {
        int heroHP = 0;
        /// From the bottom up.
        std::vector<FloorScript> floors;
    };

    /// Launches the game if need be, and starts a raid by the settings.
    void Start(IRaidGenerationSettings& raidSettings);
    void Start(const std::vector<TowerScript>& towers);

    /// Drops the hero into a floor of the active tower; the hooks raised since they were last taken.
    Events Drop(int row);
    void Turn(int direction);

    RaidDataContext& Running() const { return *CurrentRaid(locator); }
    Tower& ActiveTower() const { return Running().Raid->Entity->TowerAt(Running().ActiveTower); }
    core::Handle<SectionModel> Floor(int row) const {
        return Get<SectionService>().ModelOf(ActiveTower().SectionAt(row));
    }
    int HeroHP() const { return Running().Hero->Entity->HP; }

    Bestiary types;
    SimpleClearAllRoomsTowerGenerationStrategy clearAllRooms;
    PredefinedHeroGenerationSettings scriptedHero;
    PredefinedRaidGenerationSettings scripted;

private:
    void RecordRaid();
    void RecordSection(const Section& section);
    void RecordActor(ActorModel& actor, const std::string& name);
};

} // namespace tarnwick::vyk
