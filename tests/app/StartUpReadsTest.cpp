/*
 * Starts the game on a fake device that counts the bytes given out for each asset, then compares
 * the counts after the first frame with what start-up may read. One test bounds the reads of media
 * files; the other adds damaged files that nothing refers to, and expects the data check to report
 * them though the game never opened them.
 */
#include "app/validation/Validation.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

#include <ranges>

namespace tarnwick::test {

namespace {

bool IsMedia(const std::string& path) {
    return path.ends_with(".png") || path.ends_with(".ogg") || path.ends_with(".ogv") || path.ends_with(".glb");
}

// The fonts are left out: the first frame's texts are drawn with them, so they are read whole.
TEST(StartUp, ReadsOfEachPictureSoundVideoAndModelOnlyWhatItsHeadersTell) {
    GameDriver game;
    game.Launch();
    game.RunFrames(1);
    const auto given = game.device.BytesGiven();
    for (const auto& path : game.device.ListAssets()) {
        if (IsMedia(path)) {
            const auto size = game.device.OpenAsset(path)->Size();
            const auto read = given.contains(path) ? given.at(path) : 0;
            // A fiftieth of the file, but at least 1024 bytes, so that small files have room for
            // their headers: 10,000 bytes allow 1024, and 500,000 allow 10,000.
            EXPECT_LE(read, std::max<std::uintmax_t>(1024, size / 50)) << path << " has " << size << " bytes";
        }
    }
}

TEST(StartUp, LeavesTheFilesThatNothingNamesToTheDataCheck) {
    FakeDevice device;
    const auto cut = [&](const std::string& file) {
        const auto bytes = *device.ReadAsset(file);
        return bytes.substr(0, bytes.size() / 2);
    };
    device.extraAssets = {
        {"models/old/crab.glb", cut("models/actors/crab.glb")},
        {"sprites/icons/coin-old.png", cut("sprites/icons/coin.png")},
        {"backup/attack_1.ogg", cut("sounds/attack_1.ogg")},
        {"fonts/latin-old.ttf", cut("fonts/latin.ttf")},
    };
    // Declared outside the block, so the counts outlive the game that is destroyed at its end.
    std::map<std::string, std::uintmax_t> given;
    {
        GameDriver game;
        game.device.extraAssets = device.extraAssets;
        game.Launch();
        game.RunFrames(1);
        given = game.device.BytesGiven();
    }
    const auto lines = vyk::ValidateGame(device);
    for (const auto& file : device.extraAssets | std::views::keys) {
        EXPECT_FALSE(given.contains(file)) << file;
        EXPECT_THAT(lines, testing::Contains(testing::StartsWith(file + ": it is cut")));
    }
}

} // namespace

} // namespace tarnwick::test
