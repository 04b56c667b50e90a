#pragma once

#include "framework/i18n/II18nService.h"

#include <map>
#include <string>
#include <vector>

namespace tarnwick::code {

/// Whether a line may not end between two words, the one before a blank and the one after it: a number, or a
/// placeholder that may stand for one, and the word after it; or a Korean determiner, such as 이 or 두, and the word
/// that it determines. A text joins such words with a no-break space.
bool KeepsTogether(std::string_view before, std::string_view after);

/// What a player would meet in each locale's texts beside those of the default locale, by the name given: a line a
/// fault, each beginning with the key, keys in order and the missing ones first; a locale without faults is left out.
/// A key that only translations have is a fault too: its text is never shown, but it is misspelt or left over, the
/// translation's fault, or, when at least half of the translations have it, lost from the default locale, whose players
/// then read the key. Nothing is compared without the default locale.
std::map<std::string, std::vector<std::string>>
FaultsOfLocales(const std::map<std::string, const II18nService::TextsByKey*>& locales, const std::string& defaultName);

} // namespace tarnwick::code
