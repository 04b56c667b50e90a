/*
 * Saves a picture of the scene when its button is clicked. A routine hides the canvases that are
 * not in world space, asks the engine for a capture, waits a second and shows them again. One list
 * of canvases, gathered before the hiding, serves both steps.
 */
#include "shell/ui/settings/ScreenshotButton.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/log/Log.h"

namespace tarnwick::vyk {

namespace {

std::string NewScreenshotPath(const engine::Device& device) {
    const core::CalendarTime now = device.LocalNow().ToCalendar();
    const engine::Vec2 size = device.GetScreen().size;
    // The folder is joined without a separator, so it has to end in one. The milliseconds tell
    // apart shots from the same second, and a 1080 by 1920 screen ends the name in 1080x1920.png.
    return fmt::format("{}Screenshot-{:02}-{:02}-{:04}-{:02}-{:02}-{:02}-{}-{:.0f}x{:.0f}.png",
                       device.Info().dataFolder, now.month, now.day, now.year, now.hour, now.minute, now.second,
                       now.millisecond, size.x, size.y);
}

} // namespace

void ScreenshotButton::Fields(core::FieldTable& fields) {
    fields("parentCanvas", parentCanvas);
}

void ScreenshotButton::OnFirstFrame() {
    const auto button = Object().GetComponent<engine::Button>();
    // Drops the handlers that the button already had, so that a click takes the picture and does
    // nothing else.
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, &ScreenshotButton::TakeScreenshot);
}

void ScreenshotButton::TakeScreenshot() {
    StartRoutine(CaptureRoutine());
}

core::Task<> ScreenshotButton::CaptureRoutine() {
    const Canvases gameCanvases = GetEngine().Scenes.FindComponents<engine::Canvas>();
    ToggleCanvases(gameCanvases, false);

    const std::string path = NewScreenshotPath(GetEngine().GetDevice());
    code::Log::log("", "Screenshot saved to {}", path);
    GetEngine().CaptureScreen(path);

    // Keeps the UI hidden for a second after the request; without the wait it would be switched
    // back on at once.
    co_await engine::WaitSeconds(1);
    ToggleCanvases(gameCanvases, true);
}

void ScreenshotButton::ToggleCanvases(const Canvases& canvases, bool active) const {
    const std::string_view flag = active ? "True" : "False";
    code::Log::log("", "ToggleCanvases active={}", flag);
    // The button's own canvas turns transparent but stays active, since the object that runs this
    // routine sits on it.
    if (const auto group = parentCanvas ? parentCanvas->Object().GetComponent<engine::CanvasGroup>() : nullptr) {
        group->Alpha = active ? 1 : 0;
    }
    for (const auto& canvas : canvases) {
        // Handles are tested on each pass, as a canvas may have gone during the wait. World-space
        // canvases belong to the scene and stay in the picture.
        if (canvas && canvas != parentCanvas && !canvas->WorldSpace) {
            code::Log::log("", "Turn canvas {} active={}", canvas->Name(), flag);
            canvas->Object().SetActive(active);
        }
    }
}

} // namespace tarnwick::vyk
