/*
 * Generates raids from a seed through the real services, without the rest of the game, and reports
 * whether their paths can be walked. Generate leaves its raid as the current one, and PathFailure
 * checks that one, so it belongs after Generate. Describe and the digest build on the two.
 */
#include "raidlab/RaidLab.h"

#include "framework/math/GameMath.h"
#include "raidlab/SampleRaids.h"
#include "rules/actor/HeroService.h"
#include "rules/raid/RaidService.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

// Only addresses are stored: the settings must outlive the lab, and changes made to them later
// apply to the next Generate.
RaidLab::RaidLab(IRaidGenerationSettings& settings) {
    areaSettings.RaidGenerationSettings = &settings;
    areaType.Settings = &areaSettings;
}

const Raid& RaidLab::Generate(int seed) {
    const auto raids = Locator.Get<RaidService>();
    const auto heroes = Locator.Get<HeroService>();
    raids->StopCurrentRaid();

    // Seeding comes before the first draw of generation, so a raid depends on its seed and not on
    // the raids before it.
    code::GameMath::InitRandom(seed);
    const auto context = std::make_shared<RaidDataContext>(&areaType);
    heroes->GenerateHero(*context);
    raids->GenerateRaid(*context);
    // The hero's HP is drawn while the towers are generated, so it can be set only now.
    heroes->InitHeroHP(*context);
    raids->InitRaid(context);
    // The reference holds until the raid is stopped, which the next Generate does first.
    return *context->Raid->Entity;
}

std::string RaidLab::PathFailure() {
    try {
        Locator.Get<RaidService>()->CheckRaidPath(*CurrentRaid(Locator));
        // An empty text means that the check passed. Errors other than core::Error go through to
        // the caller.
        return "";
    } catch (const core::Error& failure) {
        return failure.what();
    }
}

std::string Describe(const Raid& raid) {
    std::string text;
    for (const auto& tower : raid.Towers) {
        text += fmt::format("hp {}:", tower->GeneratedHeroHP);
        for (const auto& room : tower->TowerPath) {
            text += fmt::format(" {},{} {};", room->Row, room->Column, room->ToString());
        }
        text += '\n';
    }
    return text;
}

std::uint64_t DigestOfVariedRaids() {
    constexpr int SEEDS = 1000;
    constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

    VariedRaids settings;
    RaidLab lab(settings);
    std::uint64_t digest = FNV_OFFSET;
    for (int seed = 0; seed < SEEDS; ++seed) {
        std::string text = Describe(lab.Generate(seed));
        text += lab.PathFailure();
        for (const char character : text) {
            digest = (digest ^ static_cast<unsigned char>(character)) * FNV_PRIME;
        }
    }
    return digest;
}

} // namespace tarnwick::vyk
