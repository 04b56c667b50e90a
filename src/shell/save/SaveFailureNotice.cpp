/*
 * Turns a failed save into one popup, with the text chosen by the error number that a FileError
 * carries.
 */
#include "shell/save/SaveFailureNotice.h"

#include "core/Errors.h"
#include "framework/log/Log.h"
#include "rules/context/GameContext.h"

#include <cerrno>

namespace tarnwick::vyk {

void SaveFailureNotice::OnFailed(const std::exception& failure) {
    const auto game = locator.Get<GameContext>();
    // Returning here leaves "told" as it was, so a failure before the popup has listeners doesn't
    // use up the one message.
    if (told || !game || !game->GlobalUIContext.ShowMessagePopup.HasListeners()) {
        return;
    }
    try {
        game->GlobalUIContext.ShowErrorMessage(TextKey(failure), {}, locator.Get<code::II18nService>().Get());
        // Set only after the message went out: if showing it throws, the next failure tries again.
        told = true;
    } catch (const std::exception& error) {
        // A save never fails outward; the player is told at the next failure instead.
        code::Log::log("", "Cannot tell the player that the game was not saved: {}", error.what());
    }
}

const char* SaveFailureNotice::TextKey(const std::exception& failure) {
    const auto* file = dynamic_cast<const core::FileError*>(&failure);
    // Any other exception counts as 0, which matches none of the cases and so gives the disk text.
    switch (file ? file->Number : 0) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return I18N_NO_SPACE_KEY;
    case EACCES:
    case EPERM:
    case EROFS:
        return I18N_NO_PERMISSION_KEY;
    default:
        return I18N_DISK_KEY;
    }
}

} // namespace tarnwick::vyk
