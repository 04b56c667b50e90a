#include "support/FakeDevice.h"

#include "engine/device/IVideoStream.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>

namespace tarnwick::test {

namespace {

const std::filesystem::path& AssetFolder() {
    static const auto FOLDER = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return FOLDER;
}

/// One white pixel for a second.
class FakeVideo final : public engine::IVideoStream {
public:
    bool Advance(double seconds, engine::Texture& picture) override {
        picture.size = {1, 1};
        picture.pixels.assign(4, 255);
        picture.MarkChanged();
        return seconds < 1;
    }
};

} // namespace

FakeDevice::FakeDevice() {
    info = {dataFolder.Path().string() + "/", "en", "com.tarnwick.quorvale", "1.0.0", false};
    SetScreenSize({540, 1170});
}

FakeDevice::~FakeDevice() {
    RemoveSdks();
}

std::vector<engine::DeviceEvent> FakeDevice::NextFrame(int targetFrameRate) {
    const double step = 1.0 / targetFrameRate;
    seconds += step;
    ShiftUtc(core::TimeSpan::FromSeconds(step));
    audio.Advance(step);
    return std::exchange(events, {});
}

void FakeDevice::WriteConsole(engine::Severity severity, std::string_view text) {
    const std::scoped_lock lock(consoleMutex);
    console[severity].emplace_back(text);
}

std::vector<std::string> FakeDevice::TakeConsole(engine::Severity severity) {
    const std::scoped_lock lock(consoleMutex);
    return std::exchange(console[severity], {});
}

std::vector<std::string> FakeDevice::ListAssets() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder())) {
        auto path = entry.path().string().substr(AssetFolder().string().size() + 1);
        if (entry.is_regular_file() && !(hideGameData && path.starts_with("data/")) && !removedAssets.contains(path)) {
            paths.push_back(std::move(path));
        }
    }
    for (const auto& extra : extraAssets) {
        paths.push_back(extra.first);
    }
    return paths;
}

std::optional<std::string> FakeDevice::ReadAsset(const std::string& path) const {
    if (const auto extra = extraAssets.find(path); extra != extraAssets.end()) {
        return extra->second;
    }
    std::ifstream file(AssetFolder() / path, std::ios::binary | std::ios::ate);
    if (!file || removedAssets.contains(path)) {
        return std::nullopt;
    }
    // In one piece: the start-up reads every asset.
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

std::unique_ptr<engine::IVideoStream> FakeDevice::OpenVideo(const std::string& /*path*/) {
    return std::make_unique<FakeVideo>();
}

void FakeDevice::SetScreenSize(engine::Vec2 size) {
    screen = engine::Screen::OfPhoneOrTablet(size);
}

} // namespace tarnwick::test
