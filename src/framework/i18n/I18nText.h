#pragma once

#include "engine/scene/Component.h"
#include "framework/i18n/II18nService.h"

namespace tarnwick::engine {
class Text;
} // namespace tarnwick::engine

namespace tarnwick::code {

/// Shows a key's text in the Text on its object, and again, without parameters, whenever a locale has loaded.
class I18nText : public engine::Component {
public:
    /// Until this is called, nothing is shown. Without a Key, what the Text shows now is taken for the key.
    void InitText(const core::Handle<II18nService>& service);

    /// What is shown; empty before InitText.
    std::string Text() const;

    /// Shows a text as it stands; ignored before InitText.
    void SetText(std::string text);

    /// Shows the present key with these parameters.
    void UpdateText(const std::vector<std::string>& parameters);
    void UpdateText(std::string key, const std::vector<std::string>& parameters);

    /// Setting it shows nothing by itself.
    std::string Key;

private:
    void OnLocaleLoaded() { UpdateText({}); }

    core::Handle<II18nService> i18nService;
    core::Handle<engine::Text> textElement;
};

} // namespace tarnwick::code
