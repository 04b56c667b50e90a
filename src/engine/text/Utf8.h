#pragma once

#include <string>
#include <string_view>

namespace tarnwick::engine {

/// Takes the first character off a text that is not empty. A malformed byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

void DropLastCharacter(std::string& text);

} // namespace tarnwick::engine
