/*
 * Keeps a Text component showing the text of one key. InitText ties it to a service and its load
 * signal; after that, each load or UpdateText looks the key up again.
 */
#include "framework/i18n/I18nText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace tarnwick::code {

void I18nText::InitText(const core::Handle<II18nService>& service) {
    // Leaves the earlier service first, so that a repeated InitText does not subscribe twice.
    if (i18nService) {
        i18nService->OnLocaleLoaded.Unsubscribe(this, &I18nText::OnLocaleLoaded);
    }
    i18nService = service;
    i18nService->OnLocaleLoaded.Subscribe(this, &I18nText::OnLocaleLoaded);
    textElement = Object().GetComponent<engine::Text>();
    // A second InitText finds Key filled, and so does not mistake a translated text for the key.
    if (Key.empty()) {
        Key = textElement->GetText();
    }
    // After a failed load no locale counts as loaded, but the previous texts are better than the bare key.
    if (i18nService->IsLocaleLoaded() || !i18nService->Dictionary().empty()) {
        UpdateText({});
    }
}

std::string I18nText::Text() const {
    return textElement ? textElement->GetText() : std::string();
}

void I18nText::SetText(std::string text) {
    if (textElement) {
        textElement->SetText(std::move(text));
    }
}

void I18nText::UpdateText(const std::vector<std::string>& parameters) {
    // Before InitText the overload with a key still stores it, for InitText to show later.
    if (i18nService) {
        textElement->SetText(i18nService->Text(Key, parameters));
    }
}

void I18nText::UpdateText(std::string key, const std::vector<std::string>& parameters) {
    Key = std::move(key);
    UpdateText(parameters);
}

} // namespace tarnwick::code
