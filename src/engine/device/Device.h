#pragma once

#include "core/FilePart.h"
#include "core/Handle.h"
#include "core/Time.h"
#include "engine/device/DeviceEvent.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tarnwick::engine {

class IAudioOutput;
class IGlyphSource;
class IRenderer;
class IVideoStream;

/// What stays the same for a whole run.
struct DeviceInfo {
    /// Where the game may write. It exists, and its path ends with a separator.
    std::string dataFolder;
    /// An ISO 639-1 code such as "en" or "ja"; empty when unknown.
    std::string systemLanguage;
    std::string identifier;
    std::string version;
    bool isDebugBuild = false;
};

/// The drawing surface, in pixels from its bottom left corner.
struct Screen {
    /// All of it safe, and as dense as a phone of its size: one 2.7 inches across, or, when it is as squat as a tablet
    /// (16:10 or 3:4, not 16:9), a tablet with a 9.7-inch diagonal. Every device that only knows its pixels, a window
    /// or a test's screen, uses this one rule, so that a text reads the same on each.
    static Screen OfPhoneOrTablet(Vec2 size);

    Vec2 size{0};
    /// The part that no notch or system bar covers.
    Rect safeArea;
    float dpi = 160;
};

enum class Reachability { NONE, MOBILE_DATA, LOCAL_NETWORK };

enum class Severity { INFO, WARNING, ERROR };

/// Everything that the game learns of the machine or does to it. Nothing else reads a clock, the environment or the
/// screen, so that a test can run the whole game on a fake one.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual Screen GetScreen() const = 0;
    virtual Reachability GetReachability() const = 0;

    /// Seconds on a clock that never jumps.
    virtual double MonotonicSeconds() const = 0;
    /// Safe on any thread.
    virtual core::DateTime UtcNow() const = 0;
    virtual core::DateTime LocalNow() const = 0;
    virtual std::uint32_t NewRandomSeed() = 0;

    /// Waits until the next frame is due and returns what happened meanwhile. While paused it may sleep much longer.
    virtual std::vector<DeviceEvent> NextFrame(int targetFrameRate) = 0;
    /// Shows or hides the on-screen keyboard, and starts or stops text events.
    virtual void SetTextInput(bool active) = 0;
    /// Opens a web or store address in the system's handler, never through a shell.
    virtual void OpenAddress(const std::string& address) = 0;
    /// Safe on any thread.
    virtual void WriteConsole(Severity severity, std::string_view text) = 0;

    /// The path of every asset file, relative to the asset folder, such as "scenes/Raid.json".
    virtual std::vector<std::string> ListAssets() const = 0;
    /// Nothing when the file cannot be read.
    virtual std::optional<std::string> ReadAsset(const std::string& path) const = 0;
    /// The asset held open, to read only the parts of it that a look at its headers needs; null when nothing is at the
    /// path. Throws as ReadAsset does. This one reads it whole.
    virtual std::unique_ptr<core::FilePart> OpenAsset(const std::string& path) const {
        auto bytes = ReadAsset(path);
        return bytes ? std::make_unique<core::BytesPart>(std::move(*bytes)) : nullptr;
    }

    /// The assets that the device loads by itself, and no data names: its fonts, its icon.
    virtual std::vector<std::string> OwnAssets() const { return {}; }

    /// Null on a device that shows nothing; the engine then builds no draw lists.
    virtual IRenderer* Renderer() = 0;
    virtual IAudioOutput& Audio() = 0;
    virtual IGlyphSource& Glyphs() = 0;
    /// Throws a DataError for a missing or broken file.
    virtual std::unique_ptr<IVideoStream> OpenVideo(const std::string& path) = 0;

    /// The outside service behind one of the interfaces in `engine/sdk`; throws when the launcher installed none.
    template <class Sdk> Sdk& GetSdk() const {
        const auto found = sdks.find(core::FullTypeName<Sdk>());
        return core::Require(found == sdks.end() ? nullptr : static_cast<Sdk*>(found->second.get()));
    }

    template <class Sdk> void InstallSdk(std::shared_ptr<std::type_identity_t<Sdk>> sdk) {
        sdks.insert_or_assign(core::FullTypeName<Sdk>(), std::move(sdk));
    }

protected:
    /// For the destructor of a device whose SDKs call it from worker threads.
    void RemoveSdks() { sdks.clear(); }

private:
    std::map<std::string_view, std::shared_ptr<void>> sdks;
};

} // namespace tarnwick::engine
