/*
 * Turns raids into text and folds that text, byte by byte, into one 64-bit FNV-1a hash. One lab
 * generates the seeds in ascending order, and each raid is described before its path is checked,
 * so the text holds the raid as generated, followed by the check's message.
 */
#include "raidlab/RaidDigest.h"

#include "raidlab/SampleRaids.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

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
            // Without the cast, a byte above 127 would be sign-extended where char is signed, and
            // the digest would depend on the platform.
            digest = (digest ^ static_cast<unsigned char>(character)) * FNV_PRIME;
        }
    }
    return digest;
}

} // namespace tarnwick::vyk
