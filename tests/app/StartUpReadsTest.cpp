#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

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
            EXPECT_LE(read, std::max<std::uintmax_t>(256, size / 50)) << path << " has " << size << " bytes";
        }
    }
}

} // namespace

} // namespace tarnwick::test
