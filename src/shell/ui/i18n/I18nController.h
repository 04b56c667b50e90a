#pragma once

#include "framework/i18n/I18nText.h"

namespace tarnwick::vyk {

/// Takes the Text on its object for a key, and shows that key's text in whichever locale is loaded.
class I18nController : public code::I18nText {
protected:
    void OnFirstFrame() override;
};

} // namespace tarnwick::vyk
