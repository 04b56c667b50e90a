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
    std::filesystem::create_symlink(path("whole.json"), path("linked.json"));
    std::filesystem::create_directory(path("sounds"));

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
    for (const auto& [name, _, reason] : standIns) {
        SCOPED_TRACE(name);
        try {
            assets.Read(name);
            ADD_FAILURE() << "read";
        } catch (const core::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(name + ": the file cannot be read (" + reason));
        }
    }
}

} // namespace
} // namespace tarnwick::platform
