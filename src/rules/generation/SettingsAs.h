#pragma once

#include "core/Handle.h"

#include <string>

namespace tarnwick::vyk {

/// Named settings as the kind that their reader needs; throws when they are absent or of another kind.
template <class Kind, class Settings> Kind& SettingsAs(Settings* settings) {
    auto* kind = dynamic_cast<Kind*>(&core::Require(settings));
    if (kind == nullptr) {
        throw core::InvalidCastError("\"" + settings->Name + "\" is not a " + std::string(core::TypeName<Kind>()));
    }
    return *kind;
}

} // namespace tarnwick::vyk
