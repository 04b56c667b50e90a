/*
 * Generates the raids of each area seed by seed and reports the ones that break a limit or cannot
 * be completed. For one seed, FaultOfRaid has the lab generate the raid, measures it with
 * RequireShowable, asks for a failure along its path, and last looks whether it is completed. That
 * order matters, since the later steps need a raid that was generated. The limits are reported by
 * throwing, and FaultOfRaid turns the exception into text.
 */
#include "app/validation/RaidChecks.h"

#include "app/raidlab/RaidLab.h"
#include "engine/assets/DataCatalog.h"
#include "rules/actor/HpOperations.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/raid/CurrentRaid.h"
#include "shell/config/DataBounds.h"
#include "shell/config/WorldMapAssets.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarnwick::vyk {

namespace {

// Both ends belong to the range: a value equal to min or max passes.
void RequireWithin(std::string_view what, double value, int min, int max) {
    if (value < min || value > max) {
        throw core::DataError(fmt::format("{} is {:.0f}, not {} to {}", what, value, min, max));
    }
}

/// No order of the rooms takes the hero above this: every gain first, then every multiplier, and no loss at all.
double HighestHeroHP(const Tower& tower, double enteringHP) {
    // Entering with 10 HP, gains of 5 and 3 and a multiplier of 2 give (10 + 5 + 3) * 2 = 36,
    // while multiplying first would give only 10 * 2 + 8 = 28. Operations of other kinds are left
    // out.
    double sum = enteringHP;
    double factor = 1;
    for (const auto& room : tower.TowerPath) {
        for (const auto& actor : room->Actors) {
            const IOperation& operation = *actor->ActorType->Operation;
            if (operation.Is<SimpleMultiplyOperation>()) {
                factor *= actor->HP;
            } else if (operation.Is<SimpleAddOperation>() || operation.Is<AddIfLessOperation>() ||
                       operation.Is<AddIfEqualOperation>()) {
                sum += actor->HP;
            }
        }
    }
    return sum * factor;
}

void RequireShowable(const Raid& raid) {
    RequireWithin("the number of towers", static_cast<double>(raid.Towers.size()), 1, MOST_TOWERS);
    // The bound is kept as a double, so a long product of multipliers can go far beyond the range
    // of an int and still be compared with LARGEST_HP.
    double heroHP = 0;
    for (const auto& tower : raid.Towers) {
        RequireWithin("a tower's height", tower->Height, 1, MOST_FLOORS);
        RequireWithin("a tower's width", tower->Width, 1, MOST_ROOMS_A_FLOOR);
        for (const auto& room : tower->TowerPath) {
            RequireWithin("a room's number of actors", static_cast<double>(room->Actors.size()), 0, MOST_ACTORS_A_ROOM);
            for (const auto& actor : room->Actors) {
                RequireWithin("the HP of " + actor->ActorType->Name, actor->HP, 1, LARGEST_HP);
            }
        }
        // A tower with its own GeneratedHeroHP starts from that; one with 0 goes on from the
        // highest HP of the tower before. This must follow the loop over the rooms, which has made
        // sure that each actor's HP is at least 1: a multiplier below 1 would make the result no
        // upper bound.
        heroHP = HighestHeroHP(*tower, tower->GeneratedHeroHP != 0 ? tower->GeneratedHeroHP : heroHP);
        RequireWithin("the hero's highest possible HP", heroHP, 1, LARGEST_HP);
    }
}

/// Empty for a sound raid.
std::string FaultOfRaid(RaidLab& lab, int seed) {
    // An exception from generating and a broken limit end alike, as the text of this seed's fault,
    // so the caller's loop goes on to the next seed.
    try {
        RequireShowable(lab.Generate(seed));
    } catch (const std::exception& fault) {
        return fault.what();
    }
    if (std::string failure = lab.PathFailure(); !failure.empty()) {
        return failure;
    }
    // A path without a failure is not enough: the raid must also count as completed.
    return CurrentRaid(lab.Locator)->Raid->IsCompleted ? "" : "its path leaves out a room";
}

/// The seeds of an area that validate makes and plays, about 0.4 ms each: its own time, and no rule of the game.
constexpr int MOST_SEEDS_CHECKED = 10'000;

} // namespace

std::vector<std::string> CheckEveryRaid(const engine::DataCatalog& catalog) {
    std::vector<std::string> problems;
    for (const auto* area : catalog.All<WorldMapAreaTypeSettingsSO>()) {
        // One lab serves all seeds of the area. A MaxSeed of 250 plays the seeds 0 to 249, and one
        // of 50,000 stops after seed 9,999.
        RaidLab lab(*area->RaidGenerationSettings);
        // An area with no series of raids still plays the seed 0.
        for (int seed = 0; seed < std::clamp(area->MaxSeed, 1, MOST_SEEDS_CHECKED); ++seed) {
            if (const std::string fault = FaultOfRaid(lab, seed); !fault.empty()) {
                problems.push_back(fmt::format("{}, seed {}: {}", area->RaidGenerationSettings->Name, seed, fault));
            }
        }
    }
    return problems;
}

} // namespace tarnwick::vyk
