#pragma once

#include "core/DataAsset.h"
#include "framework/encryption/StringCipher.h"

namespace tarnwick::code {

/// The operations of EncryptionService as a data asset with a key of its own.
class EncryptionManager : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override { fields("KEY", KEY); }

    std::string Encrypt(std::string_view plainText) const { return EncryptString(KEY, plainText); }
    std::string Decrypt(std::string_view cipherText) const { return DecryptString(KEY, cipherText); }

    /// The placeholder is too short to be a key, so nothing is ever encrypted with it.
    std::string KEY = "your key";
};

} // namespace tarnwick::code
