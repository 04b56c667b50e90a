#pragma once

#include "engine/device/Device.h"
#include "platform/desktop/AssetFolder.h"

namespace tarnwick::platform {

struct DesktopOptions {
    /// Empty for the user's usual place.
    std::filesystem::path dataFolder;
    /// Zero for a phone's size, made smaller where the desktop needs it.
    glm::ivec2 windowSize{0};
};

/// A portrait window that stands in for a phone. It finds `assets/` beside the program.
class DesktopDevice : public engine::Device {
public:
    /// Throws a core::Error fit to show the player when there is no display, no OpenGL ES 3, no assets or nowhere to
    /// save.
    explicit DesktopDevice(const DesktopOptions& options);
    ~DesktopDevice() override;

    const engine::DeviceInfo& Info() const override { return info; }
    engine::Screen GetScreen() const override;
    /// The local stand-ins for the outside services need no network, so there is always a route.
    engine::Reachability GetReachability() const override { return engine::Reachability::LOCAL_NETWORK; }

    double MonotonicSeconds() const override;
    core::DateTime UtcNow() const override;
    core::DateTime LocalNow() const override;
    std::uint32_t NewRandomSeed() override;

    std::vector<engine::DeviceEvent> NextFrame(int targetFrameRate) override;
    void SetTextInput(bool active) override;
    void OpenAddress(const std::string& address) override;
    void WriteConsole(engine::Severity severity, std::string_view text) override;

    std::vector<std::string> ListAssets() const override { return assets.List(); }
    std::optional<std::string> ReadAsset(const std::string& path) const override { return assets.Read(path); }

    engine::IRenderer* Renderer() override;
    engine::IAudioOutput& Audio() override;
    engine::IGlyphSource& Glyphs() override;
    std::unique_ptr<engine::IVideoStream> OpenVideo(const std::string& path) override;

private:
    struct Peripherals;

    void WaitForFrame(int targetFrameRate);

    AssetFolder assets;
    engine::DeviceInfo info;
    std::unique_ptr<Peripherals> peripherals;
    double frameDueAt = 0;
};

} // namespace tarnwick::platform
