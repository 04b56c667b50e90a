/*
 * Looks the translation service up in the application's locator on every call, so nothing is kept
 * here between calls.
 */
#include "shell/ui/i18n/Translate.h"

#include "framework/i18n/II18nService.h"
#include "shell/application/ApplicationController.h"

namespace tarnwick::vyk {

std::string Translate(const std::string& key, const std::vector<std::string>& parameters) {
    return ApplicationController::Instance().AppLocator().Get<code::II18nService>()->Text(key, parameters);
}

} // namespace tarnwick::vyk
