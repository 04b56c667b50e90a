#pragma once

#include "framework/i18n/II18nService.h"

#include <string>
#include <vector>

namespace tarnwick::code {

/// What a player would meet in a locale's texts, beside the default locale's: a line a fault, each beginning with the
/// key, keys in order and the missing ones first. A key that the default locale lacks is not looked at here, since the
/// game never asks for it.
std::vector<std::string> FaultsOfTexts(const II18nService::TextsByKey& texts,
                                       const II18nService::TextsByKey& originals);

} // namespace tarnwick::code
