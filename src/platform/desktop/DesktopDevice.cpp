#include "platform/desktop/DesktopDevice.h"

#include "platform/RequireAsset.h"
#include "platform/desktop/SdlInput.h"
#include "platform/gl/GlRenderer.h"
#include "platform/media/OpenAlOutput.h"
#include "platform/media/TheoraStream.h"
#include "platform/text/FreeTypeGlyphSource.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace tarnwick::platform {

namespace {

/// The window behaves as this phone would, whatever its size: a swipe across it is as many inches long.
constexpr engine::Vec2 PHONE_PIXELS{1080, 2340};
constexpr float PHONE_DPI = 420;

constexpr int LONGEST_PAUSED_WAIT_MS = 500;

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

template <class T> using SdlMemory = std::unique_ptr<T, void (*)(void*)>;

std::string PrepareDataFolder(std::filesystem::path folder) {
    if (folder.empty()) {
        const SdlMemory<char> usual(SDL_GetPrefPath("Tarnwick", "Quorvale"), SDL_free);
        if (!usual) {
            throw core::Error(fmt::format("There is nowhere to keep the saved game ({}).", SDL_GetError()));
        }
        folder = usual.get();
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK) != 0) {
        const std::string reason = error ? error.message() : "it is not writable";
        throw core::Error(fmt::format("The saved game cannot be kept in {} ({}).", folder.string(), reason));
    }
    return (std::filesystem::absolute(folder) / "").string();
}

std::string SystemLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language != nullptr ? locales->language : "";
    return language.size() == 2 ? language : "";
}

/// The system's handler would also run a file or take an option, so only the schemes of the web and of stores pass.
bool IsWebOrStoreAddress(std::string_view address) {
    return std::ranges::any_of(std::array{"https://", "http://", "market://", "mailto:"},
                               [&](const char* scheme) { return address.starts_with(scheme); });
}

} // namespace

struct DesktopDevice::Peripherals {
    Peripherals(const Device& device, glm::ivec2 windowSize)
        : renderer(device, GlWindow::Kind::VISIBLE, windowSize), input(renderer.Window()),
          audio(device, alcOpenDevice(nullptr)),
          glyphs([&device](const std::string& path) { return device.ReadAsset(path); }) {}

    GlRenderer renderer;
    SdlInput input;
    OpenAlOutput audio;
    FreeTypeGlyphSource glyphs;
};

DesktopDevice::DesktopDevice(const DesktopOptions& options)
    : info{.dataFolder = PrepareDataFolder(options.dataFolder),
           .systemLanguage = SystemLanguage(),
           .identifier = "com.tarnwick.quorvale",
           .version = QUORVALE_VERSION,
           .isDebugBuild = IS_DEBUG_BUILD},
      peripherals(std::make_unique<Peripherals>(*this, options.windowSize)) {
    peripherals->renderer.Window().SetIcon(RequireAsset(*this, "icon.png"));
}

DesktopDevice::~DesktopDevice() {
    RemoveSdks();
}

engine::Screen DesktopDevice::GetScreen() const {
    const engine::Vec2 size = peripherals->renderer.Window().Surface().Size();
    const engine::Vec2 scale = size / PHONE_PIXELS;
    return {size, {{0, 0}, size}, PHONE_DPI * std::min(scale.x, scale.y)};
}

double DesktopDevice::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

core::DateTime DesktopDevice::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, core::TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return core::DateTime::UnixEpoch() + core::TimeSpan{sinceEpoch.count()};
}

core::DateTime DesktopDevice::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcNow() + core::TimeSpan{local.tm_gmtoff * core::TimeSpan::TICKS_PER_SECOND};
}

std::uint32_t DesktopDevice::NewRandomSeed() {
    return std::random_device()();
}

std::vector<engine::DeviceEvent> DesktopDevice::NextFrame(int targetFrameRate) {
    SdlInput& input = peripherals->input;
    const bool wasPaused = input.IsPaused();
    if (wasPaused) {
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

void DesktopDevice::WriteConsole(engine::Severity severity, std::string_view text) {
    std::FILE* console = severity == engine::Severity::INFO ? stdout : stderr;
    std::fprintf(console, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(console);
}

engine::IRenderer* DesktopDevice::Renderer() {
    return &peripherals->renderer;
}

engine::IAudioOutput& DesktopDevice::Audio() {
    return peripherals->audio;
}

engine::IGlyphSource& DesktopDevice::Glyphs() {
    return peripherals->glyphs;
}

std::unique_ptr<engine::IVideoStream> DesktopDevice::OpenVideo(const std::string& path) {
    return OpenTheoraStream(RequireAsset(*this, path), path);
}

} // namespace tarnwick::platform
