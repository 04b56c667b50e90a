#pragma once

#include "core/Signal.h"
#include "framework/i18n/II18nService.h"
#include "framework/locator/SimpleLocator.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

enum class MessagePopupType { INFO = 0, ERROR = 1 };

/// The hooks through which anyone opens the screens that all scenes share.
class GlobalUIContext {
public:
    static constexpr const char* I18N_MESSAGE_POPUP_TITLE_INFO_KEY = "message.popup.title.info";
    static constexpr const char* I18N_MESSAGE_POPUP_TITLE_ERROR_KEY = "message.popup.title.error";

    void ShowInfoMessage(const std::string& textKey, const core::Action& onCloseAction,
                         const code::II18nService* i18nService) const;
    void ShowErrorMessage(const std::string& textKey, const core::Action& onCloseAction,
                          const code::II18nService* i18nService) const;

    /// Without a localisation service the keys are shown as they are. Without a popup to listen, nothing happens, and
    /// `onCloseAction` is never called.
    void ShowMessage(const std::string& titleKey, const std::string& textKey, MessagePopupType messageType,
                     const core::Action& onCloseAction, const code::II18nService* i18nService) const;

    /// Whether to show the curtain, and what to call once it has moved.
    core::Signal<bool, core::Action> ToggleGameLoading;
    /// The title, the text, the style, and what to call on closing.
    core::Signal<const std::string&, const std::string&, MessagePopupType, core::Action> ShowMessagePopup;
    /// The translated title and the items.
    core::Signal<const std::string&, const ItemCollection&> ShowRewardPopup;
    core::Signal<> ShowGameSettingsPopup;

    /// Where shared screens register themselves for other controllers to find.
    code::SimpleLocator Locator;
};

} // namespace tarnwick::vyk
