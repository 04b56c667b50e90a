#pragma once

#include "framework/locator/SimpleLocator.h"

#include <exception>

namespace tarnwick::vyk {

/// Tells the player, with the message popup and in their language, that their progress is not being kept: once when
/// saving fails, and once more only after a save has succeeded in between.
class SaveFailureNotice {
public:
    static constexpr const char* I18N_NO_SPACE_KEY = "message.popup.text.save.failed.space";
    static constexpr const char* I18N_NO_PERMISSION_KEY = "message.popup.text.save.failed.permission";
    static constexpr const char* I18N_DISK_KEY = "message.popup.text.save.failed.disk";

    explicit SaveFailureNotice(code::SimpleLocator& appLocator) : locator(appLocator) {}

    void OnSaved() { told = false; }
    /// Before the popup is there, at start-up, the player is told at the next failure.
    void OnFailed(const std::exception& failure);

    /// The text that says why, in a word: no space, no permission, or the disk.
    static const char* TextKey(const std::exception& failure);

private:
    code::SimpleLocator& locator;
    bool told = false;
};

} // namespace tarnwick::vyk
