/*
 * Checks an asset folder against a real temporary directory, through its listing, its whole reads
 * and its reads in parts. An absent file gives an empty answer, while an entry that exists but
 * cannot serve as a file throws a DataError that says what it is.
 */
#include "platform/desktop/AssetFolder.h"
#include "core/Errors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace tarnwick::platform {
namespace {

using testing::HasSubstr;

TEST(AssetFolder, NamesWhatStandsInAFilesPlaceInsteadOfTakingItForAMissingFile) {
    const test::TemporaryFolder folder;
    const auto path = [&folder](const char* name) { return folder.Path() / name; };
    std::ofstream(path("whole.json")) << "{}";
    // A link that leads to a regular file counts as one: it is listed and read like its target.
    std::filesystem::create_symlink(path("whole.json"), path("linked.json"));
    std::filesystem::create_directory(path("sounds"));

    // Each row has a name, the step that creates it and the reason that both Read and Open must
    // give.
    const std::vector<std::tuple<std::string, std::function<void(const std::filesystem::path&)>, std::string>> standIns{
        {"pipe.json", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), S_IRUSR | S_IWUSR), 0); },
         "it is a pipe, not a file"},
        {"device.ogg", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
         "it is a device, not a file"},
        {"nowhere.png", [](const auto& at) { std::filesystem::create_symlink("gone.png", at); },
         "it links to gone.png"},
    };
    for (const auto& [name, make, _] : standIns) {
        make(path(name.c_str()));
    }
    const AssetFolder assets(folder.Path());

    EXPECT_EQ(assets.List(),
              (std::vector<std::string>{"device.ogg", "linked.json", "nowhere.png", "pipe.json", "whole.json"}));
    EXPECT_EQ(assets.Read("linked.json"), "{}");
    EXPECT_EQ(assets.Read("absent.json"), std::nullopt);
    EXPECT_EQ(assets.Open("absent.json"), nullptr);
    for (const auto& [name, _, reason] : standIns) {
        SCOPED_TRACE(name);
        // The bracket stays open because only this part of the message is matched.
        const auto refusal =
            testing::ThrowsMessage<core::DataError>(HasSubstr(name + ": the file cannot be read (" + reason));
        EXPECT_THAT([&] { assets.Read(name); }, refusal);
        EXPECT_THAT([&] { assets.Open(name); }, refusal) << "opened to be read in parts";
    }
}

TEST(AssetFolder, ReadsAFileInPartsAndSaysSoWhenItShrankSinceItWasOpened) {
    const test::TemporaryFolder folder;
    std::ofstream(folder.Path() / "model.glb") << "0123456789";
    const auto file = AssetFolder(folder.Path()).Open("model.glb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Size(), 10);
    EXPECT_EQ(file->ReadAt(7, 3), "789");
    std::filesystem::resize_file(folder.Path() / "model.glb", 8);
    // Bytes 6 to 9 are asked for but only 6 and 7 are left, so the call throws instead of
    // returning a short piece.
    EXPECT_THAT([&] { file->ReadAt(6, 4); },
                testing::ThrowsMessage<core::DataError>(HasSubstr("it shrank to 8 bytes while it was read")));
}

} // namespace
} // namespace tarnwick::platform
