#pragma once

#include <string>
#include <string_view>

namespace tarnwick::code {

/// Encrypts with AES-CBC and PKCS#7 padding, and gives the Base64 of a fresh random vector followed by the cipher text.
/// Throws an ArgumentError for an empty text, or a key that is not 16, 24 or 32 bytes long.
std::string EncryptString(std::string_view key, std::string_view plainText);

/// Undoes EncryptString. Also throws a FormatError for a text that is damaged or was made with another key.
std::string DecryptString(std::string_view key, std::string_view cipherText);

} // namespace tarnwick::code
