#pragma once

#include "framework/i18n/II18nService.h"

#include <optional>
#include <string_view>

namespace tarnwick::code {

/// The texts of a locale file written as the game's own are, `{"items": [{"k": key, "v": text}, ...]}` and nothing
/// else, each key once, read as they stream past without building a tree; nothing for any other text, even a good one,
/// which the general reader then reads, or refuses with the reason.
std::optional<II18nService::TextsByKey> ReadPlainLocaleTexts(std::string_view json);

} // namespace tarnwick::code
