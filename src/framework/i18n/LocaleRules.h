#pragma once

#include "framework/i18n/II18nService.h"

#include <string>
#include <vector>

namespace tarnwick::code {

/// What a player would meet in a locale's texts, beside the default locale's: a line a fault, each beginning with the
/// key, keys in order and the missing ones first. A key that only the translation has is a fault too: its text is never
/// shown, but it is misspelt, left over, or lost from the default locale, whose players would then read the key.
/// Whether a line may not end between two words, the one before a blank and the one after it: a number, or a
/// placeholder that may stand for one, and the word after it; or a Korean determiner, such as 이 or 두, and the word
/// that it determines. A text joins such words with a no-break space.
bool KeepsTogether(std::string_view before, std::string_view after);

std::vector<std::string> FaultsOfTexts(const II18nService::TextsByKey& texts,
                                       const II18nService::TextsByKey& originals);

} // namespace tarnwick::code
