#pragma once

#include "framework/encryption/StringCipher.h"
#include "framework/service/BaseService.h"

namespace tarnwick::code {

/// Encrypts and decrypts texts with one key; EncryptString and DecryptString say how, and what they throw.
class EncryptionService : public BaseService {
public:
    EncryptionService(SimpleLocator& locator, std::string securityKey)
        : BaseService(locator), key(std::move(securityKey)) {}

    std::string Encrypt(std::string_view plainText) const { return EncryptString(key, plainText); }
    std::string Decrypt(std::string_view cipherText) const { return DecryptString(key, cipherText); }

private:
    std::string key;
};

} // namespace tarnwick::code
