/*
 * Turns message keys into a request for a popup. The info and error variants each fix a title and
 * a style, and both go through ShowMessage, which translates the keys and raises ShowMessagePopup.
 */
#include "rules/context/GlobalUIContext.h"

namespace tarnwick::vyk {

void GlobalUIContext::ShowInfoMessage(const std::string& textKey, const core::Action& onCloseAction,
                                      const code::II18nService* i18nService) const {
    ShowMessage(I18N_MESSAGE_POPUP_TITLE_INFO_KEY, textKey, MessagePopupType::INFO, onCloseAction, i18nService);
}

void GlobalUIContext::ShowErrorMessage(const std::string& textKey, const core::Action& onCloseAction,
                                       const code::II18nService* i18nService) const {
    ShowMessage(I18N_MESSAGE_POPUP_TITLE_ERROR_KEY, textKey, MessagePopupType::ERROR, onCloseAction, i18nService);
}

void GlobalUIContext::ShowMessage(const std::string& titleKey, const std::string& textKey, MessagePopupType messageType,
                                  const core::Action& onCloseAction, const code::II18nService* i18nService) const {
    // Leaves before either key is looked up, so the localisation service is not called when there
    // is no popup to show the text.
    if (!ShowMessagePopup.HasListeners()) {
        return;
    }
    const auto translate = [&](const std::string& key) { return i18nService ? i18nService->Text(key) : key; };
    ShowMessagePopup(translate(titleKey), translate(textKey), messageType, onCloseAction);
}

} // namespace tarnwick::vyk
