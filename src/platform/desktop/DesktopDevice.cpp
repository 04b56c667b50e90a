/*
 * Adds a visible window, input and sound to the headless device. Each NextFrame call waits, for
 * the next beat or, while paused, for an event; then it collects the input and passes a change of
 * pause on to the audio. The window, its input and the audio live together in Peripherals, built
 * after the base, which can by then read assets.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/RequireAsset.h"
#include "platform/desktop/SdlInput.h"
#include "platform/gl/GlRenderer.h"
#include "platform/media/OpenAlOutput.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tarnwick::platform {

namespace {

// A hang-up sets a flag and is no SDL event, so this also bounds how long a paused game may take
// to notice one.
constexpr int LONGEST_PAUSED_WAIT_MS = 500;

constexpr const char* ICON = "icon.png";

/// The system's handler would also run a file or take an option, so only the schemes of the web and of stores pass.
bool IsWebOrStoreAddress(std::string_view address) {
    return std::ranges::any_of(std::array{"https://", "http://", "market://", "mailto:"},
                               [&](const char* scheme) { return address.starts_with(scheme); });
}

} // namespace

struct DesktopDevice::Peripherals {
    Peripherals(const Device& device, glm::ivec2 windowSize)
        : renderer(device, GlWindow::Kind::VISIBLE, windowSize), input(renderer.Window()),
          audio(device, alcOpenDevice(nullptr)) {}

    // Declared first because the input is built on its window; destruction runs the other way,
    // input before renderer.
    GlRenderer renderer;
    SdlInput input;
    OpenAlOutput audio;
};

DesktopDevice::DesktopDevice(const DesktopOptions& options)
    : HeadlessDevice(options.dataFolder), peripherals(std::make_unique<Peripherals>(*this, options.windowSize)) {
    peripherals->renderer.Window().SetIcon(RequireAsset(*this, ICON));
}

DesktopDevice::~DesktopDevice() {
    // Done here as well as in the base, whose destructor runs only after the peripherals are gone.
    RemoveSdks();
}

engine::Screen DesktopDevice::GetScreen() const {
    return engine::Screen::OfPhoneOrTablet(peripherals->renderer.Window().Surface().Size());
}

std::vector<engine::DeviceEvent> DesktopDevice::NextFrame(int targetFrameRate) {
    SdlInput& input = peripherals->input;
    const bool wasPaused = input.IsPaused();
    if (wasPaused) {
        // Given no event to fill, SDL leaves the one that ended the wait in the queue for Poll.
        SDL_WaitEventTimeout(nullptr, LONGEST_PAUSED_WAIT_MS);
    } else {
        peripherals->audio.Update();
        WaitForFrame(targetFrameRate);
    }
    auto events = input.Poll();
    if (input.IsPaused() != wasPaused) {
        peripherals->audio.SetPaused(input.IsPaused());
    }
    return events;
}

/// Keeps to a steady beat, but does not hurry to make up for frames that were late.
void DesktopDevice::WaitForFrame(int targetFrameRate) {
    const double now = MonotonicSeconds();
    const double period = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0;
    // At 50 frames a second, with the last frame due at 10.00: at 10.005 the next is due at 10.02
    // and the wait is 15 ms; at 10.05 it is due at once, and the beat goes on from 10.05.
    frameDueAt = std::max(frameDueAt + period, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(frameDueAt - now));
}

void DesktopDevice::SetTextInput(bool active) {
    (active ? SDL_StartTextInput : SDL_StopTextInput)();
}

void DesktopDevice::OpenAddress(const std::string& address) {
    if (!IsWebOrStoreAddress(address)) {
        WriteConsole(engine::Severity::WARNING, "Not a web or store address: " + address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        WriteConsole(engine::Severity::WARNING, fmt::format("Cannot open {} ({})", address, SDL_GetError()));
    }
}

std::vector<std::string> DesktopDevice::OwnAssets() const {
    auto paths = HeadlessDevice::OwnAssets();
    paths.emplace_back(ICON);
    return paths;
}

engine::IRenderer* DesktopDevice::Renderer() {
    return &peripherals->renderer;
}

engine::IAudioOutput& DesktopDevice::Audio() {
    return peripherals->audio;
}

} // namespace tarnwick::platform
