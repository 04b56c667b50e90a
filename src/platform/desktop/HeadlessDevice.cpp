/*
 * Builds a device from the system's clocks, the asset folder and a data folder that is created and
 * checked for writing during construction. The constructor throws if either folder cannot be used,
 * so a finished device has had both. Fonts and videos get their bytes through the same asset
 * folder, and DesktopDevice overrides the parts that need a window or sound.
 */
#include "platform/desktop/HeadlessDevice.h"

#include "platform/RequireAsset.h"
#include "platform/media/OpenAlOutput.h"
#include "platform/media/TheoraStream.h"
#include "platform/text/FreeTypeGlyphSource.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <random>

namespace tarnwick::platform {

namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

template <class T> using SdlMemory = std::unique_ptr<T, void (*)(void*)>;

/// The system's word alone says "File exists" of a link that leads nowhere, in the folder's place or above it.
std::string WhyNoFolder(const std::filesystem::path& folder, const std::error_code& error) {
    std::error_code ignored;
    // Climbs from the folder to the root, which is its own parent and so ends the loop.
    for (auto path = folder; !path.empty() && path != path.parent_path(); path = path.parent_path()) {
        // symlink_status looks at the link itself, exists at what it leads to; a link whose target
        // is missing passes both tests.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored)) &&
            !std::filesystem::exists(path, ignored)) {
            const std::string what = path == folder ? "it" : path.string();
            return fmt::format("{} links to {}, which is not there", what,
                               std::filesystem::read_symlink(path, ignored).string());
        }
    }
    if (std::filesystem::exists(folder, ignored) && !std::filesystem::is_directory(folder, ignored)) {
        return "it is not a folder";
    }
    return error ? error.message() : "it is not writable";
}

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
    // create_directories succeeds on a folder that is already there, even a read-only one, so the
    // rights are asked for separately; making files in a folder takes both write and search
    // permission.
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw core::Error(
            fmt::format("The saved game cannot be kept in {} ({}).", folder.string(), WhyNoFolder(folder, error)));
    }
    // Joining an empty name adds the closing slash, so /tmp/save becomes /tmp/save/ and a file
    // name can be appended as it is.
    return (std::filesystem::absolute(folder) / "").string();
}

std::string SystemLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language != nullptr ? locales->language : "";
    // A three-letter code such as "fil" gives an empty string.
    return language.size() == 2 ? language : "";
}

} // namespace

// The assets, declared first, are opened before all this and outlive the glyph source, whose
// callback reads from them.
HeadlessDevice::HeadlessDevice(const std::filesystem::path& dataFolder)
    : info{.dataFolder = PrepareDataFolder(dataFolder),
           .systemLanguage = SystemLanguage(),
           .identifier = "com.tarnwick.quorvale",
           .version = QUORVALE_VERSION,
           .isDebugBuild = IS_DEBUG_BUILD},
      silence(std::make_unique<OpenAlOutput>(*this, nullptr)),
      glyphs(std::make_unique<FreeTypeGlyphSource>([this](const std::string& path) { return assets.Read(path); })) {}

HeadlessDevice::~HeadlessDevice() {
    RemoveSdks();
}

engine::IAudioOutput& HeadlessDevice::Audio() {
    return *silence;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double HeadlessDevice::MonotonicSeconds() const {
    return SteadySeconds();
}

core::DateTime HeadlessDevice::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, core::TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return core::DateTime::UnixEpoch() + core::TimeSpan{sinceEpoch.count()};
}

core::DateTime HeadlessDevice::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff holds the seconds east of UTC, summer time included: two hours ahead is 7200.
    return UtcNow() + core::TimeSpan{local.tm_gmtoff * core::TimeSpan::TICKS_PER_SECOND};
}

std::uint32_t HeadlessDevice::NewRandomSeed() {
    return std::random_device()();
}

void HeadlessDevice::WriteConsole(engine::Severity severity, std::string_view text) {
    std::FILE* console = severity == engine::Severity::INFO ? stdout : stderr;
    // A view need not end in a null, so its length is passed as the precision.
    std::fprintf(console, "%.*s\n", static_cast<int>(text.size()), text.data());
    // Without the flush, lines sent to a pipe or a file could wait in the buffer.
    std::fflush(console);
}

engine::IGlyphSource& HeadlessDevice::Glyphs() {
    return *glyphs;
}

std::vector<std::string> HeadlessDevice::OwnAssets() const {
    return {FreeTypeGlyphSource::FONT_FILES.begin(), FreeTypeGlyphSource::FONT_FILES.end()};
}

std::unique_ptr<engine::IVideoStream> HeadlessDevice::OpenVideo(const std::string& path) {
    return OpenTheoraStream(RequireAsset(*this, path), path);
}

} // namespace tarnwick::platform
