/*
 * Plays the part of a phone whose clock moves only by NextFrame. Assets come from a folder beside
 * the test program, with a test's own laid over them: `extraAssets` is asked first, then
 * `removedAssets`, then the disk. What is handed out is counted for each path. Console and counts
 * have a mutex each, since several threads use them; the overlays have none, so they must not
 * change while other threads read.
 */
#include "support/FakeDevice.h"

#include "core/RegularFile.h"
#include "engine/device/IVideoStream.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

namespace tarnwick::test {

namespace {

const std::filesystem::path& AssetFolder() {
    // Found from the running program, so the tests work from any current directory.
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
        // No position is kept between calls, so the answer rests on `seconds` alone: 0.99 goes on,
        // 1.0 ends the video.
        return seconds < 1;
    }
};

/// Adds the bytes that a file gives to a count.
class CountedPart final : public core::FilePart {
public:
    CountedPart(std::unique_ptr<core::FilePart> file, std::atomic<std::uintmax_t>& count)
        : file(std::move(file)), count(count) {}

    std::uintmax_t Size() const override { return file->Size(); }
    std::string ReadAt(std::uintmax_t offset, std::size_t length) const override {
        count += length;
        return file->ReadAt(offset, length);
    }

private:
    std::unique_ptr<core::FilePart> file;
    // Refers to an entry in the device's `given`, so a part must not outlive its device. It is
    // atomic because ReadAt adds to it without the mutex.
    std::atomic<std::uintmax_t>& count;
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
    // The device's seconds, the UTC time and the audio all move by this same step, 1/30 of a
    // second at 30 frames per second, so they cannot drift apart.
    const double step = 1.0 / targetFrameRate;
    seconds += step;
    ShiftUtc(core::TimeSpan::FromSeconds(step));
    audio.Advance(step);
    // Hands over what was sent since the last frame and leaves the queue empty, so that no event
    // arrives twice.
    return std::exchange(events, {});
}

void FakeDevice::WriteConsole(engine::Severity severity, std::string_view text) {
    const std::scoped_lock lock(consoleMutex);
    console[severity].emplace_back(text);
}

std::vector<std::string> FakeDevice::TakeConsole(engine::Severity severity) {
    const std::scoped_lock lock(consoleMutex);
    // Taking also forgets: a second call returns only what was written in between. A test can thus
    // take the errors it expects before its fixture looks for others.
    return std::exchange(console[severity], {});
}

std::vector<std::string> FakeDevice::ListAssets() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder())) {
        // Cuts off the folder and the slash after it: under "/x/assets", "/x/assets/data/a.json"
        // becomes "data/a.json".
        auto path = entry.path().string().substr(AssetFolder().string().size() + 1);
        if (entry.is_regular_file() && !(hideGameData && path.starts_with("data/")) && !removedAssets.contains(path)) {
            paths.push_back(std::move(path));
        }
    }
    // These are listed even under "data/", so a test can supply its own data while the game's is
    // hidden.
    for (const auto& extra : extraAssets) {
        paths.push_back(extra.first);
    }
    return paths;
}

std::optional<std::string> FakeDevice::ReadAsset(const std::string& path) const {
    std::optional<std::string> bytes;
    if (const auto extra = extraAssets.find(path); extra != extraAssets.end()) {
        bytes = extra->second;
    } else if (std::ifstream file(AssetFolder() / path, std::ios::binary | std::ios::ate);
               file && !removedAssets.contains(path)) {
        // The file was opened at its end, so the position is its size. An empty file gives an
        // empty string, which differs from the nullopt of a missing one.
        bytes.emplace(static_cast<std::size_t>(file.tellg()), '\0');
        if (!file.seekg(0).read(bytes->data(), std::ssize(*bytes))) {
            bytes.reset();
        }
    }
    const std::scoped_lock lock(givenMutex);
    // Each read adds up: a file of 100 bytes read twice counts 200. A path that gave nothing still
    // gets an entry, with 0.
    given[path] += bytes ? bytes->size() : 0;
    return bytes;
}

std::unique_ptr<core::FilePart> FakeDevice::OpenAsset(const std::string& path) const {
    std::unique_ptr<core::FilePart> file;
    if (const auto extra = extraAssets.find(path); extra != extraAssets.end()) {
        file = std::make_unique<core::BytesPart>(extra->second);
    } else if (!removedAssets.contains(path)) {
        file = core::RegularFileReader().TryOpen(AssetFolder() / path, std::numeric_limits<std::uintmax_t>::max()).file;
    }
    if (!file) {
        return nullptr;
    }
    // The start-up reads files from several threads: each file's count is its own.
    const std::scoped_lock lock(givenMutex);
    return std::make_unique<CountedPart>(std::move(file), given[path]);
}

std::vector<std::string> FakeDevice::OwnAssets() const {
    std::vector<std::string> paths(platform::FreeTypeGlyphSource::FONT_FILES.begin(),
                                   platform::FreeTypeGlyphSource::FONT_FILES.end());
    paths.emplace_back("icon.png");
    return paths;
}

std::map<std::string, std::uintmax_t> FakeDevice::BytesGiven() const {
    const std::scoped_lock lock(givenMutex);
    std::map<std::string, std::uintmax_t> counts;
    for (const auto& [path, count] : given) {
        // Copied out as plain numbers, because atomics cannot be copied with the map.
        counts.emplace(path, count.load());
    }
    return counts;
}

std::unique_ptr<engine::IVideoStream> FakeDevice::OpenVideo(const std::string& /*path*/) {
    return std::make_unique<FakeVideo>();
}

void FakeDevice::SetScreenSize(engine::Vec2 size) {
    screen = engine::Screen::OfPhoneOrTablet(size);
}

} // namespace tarnwick::test
