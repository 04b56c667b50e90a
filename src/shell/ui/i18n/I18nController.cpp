/*
 * Hands the application-wide translation service to the base text component on the object's first
 * frame.
 */
#include "shell/ui/i18n/I18nController.h"

#include "framework/i18n/II18nService.h"
#include "shell/application/ApplicationController.h"

namespace tarnwick::vyk {

void I18nController::OnFirstFrame() {
    InitText(ApplicationController::Instance().AppLocator().Get<code::II18nService>());
}

} // namespace tarnwick::vyk
