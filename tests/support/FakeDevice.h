#pragma once

#include "engine/device/Device.h"
#include "platform/text/FreeTypeGlyphSource.h"
#include "support/FakeAudio.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <mutex>
#include <set>

namespace tarnwick::test {

/// A device on a virtual clock, with the game's real assets and fonts and a data folder of its own. A test sets its
/// public members.
class FakeDevice : public engine::Device {
public:
    FakeDevice();
    ~FakeDevice() override;

    const engine::DeviceInfo& Info() const override { return info; }
    engine::Screen GetScreen() const override { return screen; }
    engine::Reachability GetReachability() const override { return reachability; }
    double MonotonicSeconds() const override { return seconds; }
    core::DateTime UtcNow() const override { return {utcTicks}; }
    core::DateTime LocalNow() const override { return UtcNow(); }
    std::uint32_t NewRandomSeed() override { return nextSeed++; }

    std::vector<engine::DeviceEvent> NextFrame(int targetFrameRate) override;
    void SetTextInput(bool active) override { textInputActive = active; }
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void WriteConsole(engine::Severity severity, std::string_view text) override;

    std::vector<std::string> ListAssets() const override;
    std::optional<std::string> ReadAsset(const std::string& path) const override;
    std::unique_ptr<core::FilePart> OpenAsset(const std::string& path) const override;
    /// As the real window's: the fonts and the icon.
    std::vector<std::string> OwnAssets() const override;

    engine::IRenderer* Renderer() override { return renderer; }
    engine::IAudioOutput& Audio() override { return audio; }
    engine::IGlyphSource& Glyphs() override { return glyphs; }
    std::unique_ptr<engine::IVideoStream> OpenVideo(const std::string& path) override;

    /// Sets the screen to that many pixels, all safe, with the density of a 2.7-inch-wide phone, or of a 9.7-inch
    /// tablet when the screen is as squat as one.
    void SetScreenSize(engine::Vec2 size);
    /// Moves the calendar, either way, but not the monotonic clock.
    void ShiftUtc(core::TimeSpan span) { utcTicks += span.Ticks; }
    /// The event arrives with the next frame.
    void Send(engine::DeviceEvent event) { events.push_back(std::move(event)); }

    /// The console lines of that severity since the last call.
    std::vector<std::string> TakeConsole(engine::Severity severity);

    engine::DeviceInfo info;
    engine::Screen screen;
    engine::Reachability reachability = engine::Reachability::LOCAL_NETWORK;
    /// Files that add to the real assets or replace them. An engine lists the files when it starts.
    std::map<std::string, std::string> extraAssets;
    /// Real files that the device does not have.
    std::set<std::string> removedAssets;
    /// The bytes that each asset gave, whole or in parts.
    std::map<std::string, std::uintmax_t> BytesGiven() const;
    /// Hides the real `data/` folder, for tests that register only some of the game's types.
    bool hideGameData = false;
    engine::IRenderer* renderer = nullptr;
    FakeAudio audio;
    std::vector<std::string> openedAddresses;
    bool textInputActive = false;
    std::uint32_t nextSeed = 1;

private:
    TemporaryFolder dataFolder;
    platform::FreeTypeGlyphSource glyphs{[this](const std::string& path) { return ReadAsset(path); }};
    double seconds = 0;
    std::atomic<std::int64_t> utcTicks = core::DateTime::FromCalendar({2026, 6, 1, 12}).Ticks;
    std::vector<engine::DeviceEvent> events;
    std::mutex consoleMutex;
    mutable std::mutex givenMutex;
    mutable std::map<std::string, std::atomic<std::uintmax_t>> given;
    std::map<engine::Severity, std::vector<std::string>> console;
};

} // namespace tarnwick::test
