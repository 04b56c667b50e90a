#pragma once

#include "engine/device/Device.h"
#include "platform/desktop/AssetFolder.h"

namespace tarnwick::platform {

/// This computer's steady clock, in seconds from some moment before the program started.
double SteadySeconds();

/// This computer's clocks, files and console, with no window and no sound; all that a tool needs. It finds `assets/`
/// beside the program.
class HeadlessDevice : public engine::Device {
public:
    /// An empty folder stands for the user's usual place. Throws when there are no assets or nowhere to save.
    explicit HeadlessDevice(const std::filesystem::path& dataFolder);
    ~HeadlessDevice() override;

    const engine::DeviceInfo& Info() const final { return info; }
    engine::Screen GetScreen() const override { return engine::Screen::OfPhoneOrTablet(PHONE_PIXELS); }
    /// The local stand-ins for the outside services need no network, so there is always a route.
    engine::Reachability GetReachability() const override { return engine::Reachability::LOCAL_NETWORK; }

    double MonotonicSeconds() const override;
    core::DateTime UtcNow() const override;
    core::DateTime LocalNow() const override;
    std::uint32_t NewRandomSeed() override;

    std::vector<engine::DeviceEvent> NextFrame(int /*targetFrameRate*/) override { return {}; }
    void SetTextInput(bool /*active*/) override {}
    void OpenAddress(const std::string& /*address*/) override {}
    void WriteConsole(engine::Severity severity, std::string_view text) override;

    std::vector<std::string> ListAssets() const override { return assets.List(); }
    std::optional<std::string> ReadAsset(const std::string& path) const override { return assets.Read(path); }
    std::unique_ptr<core::FilePart> OpenAsset(const std::string& path) const override { return assets.Open(path); }
    std::vector<std::string> OwnAssets() const override;

    engine::IRenderer* Renderer() override { return nullptr; }
    engine::IAudioOutput& Audio() override;
    engine::IGlyphSource& Glyphs() override;
    std::unique_ptr<engine::IVideoStream> OpenVideo(const std::string& path) override;

protected:
    static constexpr engine::Vec2 PHONE_PIXELS{1080, 2340};

private:
    AssetFolder assets;
    engine::DeviceInfo info;
    std::unique_ptr<engine::IAudioOutput> silence;
    std::unique_ptr<engine::IGlyphSource> glyphs;
};

} // namespace tarnwick::platform
