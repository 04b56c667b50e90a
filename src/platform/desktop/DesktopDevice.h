#pragma once

#include "platform/desktop/HeadlessDevice.h"

namespace tarnwick::platform {

struct DesktopOptions {
    /// Empty for the user's usual place.
    std::filesystem::path dataFolder;
    /// Zero for a phone's size, made smaller where the desktop needs it.
    glm::ivec2 windowSize{0};
};

/// A portrait window that stands in for a phone.
class DesktopDevice : public HeadlessDevice {
public:
    /// Throws a core::Error fit to show the player when there is no display, no OpenGL ES 3, no assets or nowhere to
    /// save.
    explicit DesktopDevice(const DesktopOptions& options);
    ~DesktopDevice() override;

    engine::Screen GetScreen() const override;

    std::vector<engine::DeviceEvent> NextFrame(int targetFrameRate) override;
    void SetTextInput(bool active) override;
    void OpenAddress(const std::string& address) override;

    /// The fonts, and the window's icon.
    std::vector<std::string> OwnAssets() const override;
    engine::IRenderer* Renderer() override;
    engine::IAudioOutput& Audio() override;

private:
    struct Peripherals;

    void WaitForFrame(int targetFrameRate);

    std::unique_ptr<Peripherals> peripherals;
    double frameDueAt = 0;
};

} // namespace tarnwick::platform
