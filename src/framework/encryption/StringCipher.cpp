/*
 * Encrypts texts with AES-CBC through OpenSSL and packs the result as Base64. Both directions
 * share RunCipher, which picks the cipher by the key's length. The random vector travels as the
 * first 16 bytes of the packed data, so decryption needs nothing but the key and the text.
 */
#include "framework/encryption/StringCipher.h"

#include "core/Errors.h"
#include "framework/util/Strings.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace tarnwick::code {

namespace {

// The AES block size in bytes, which is also the size of the CBC vector, whatever the key length.
constexpr std::size_t BLOCK_SIZE = 16;

enum class Direction { DECRYPT, ENCRYPT };

unsigned char* Bytes(char* text) {
    return reinterpret_cast<unsigned char*>(text);
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw core::ArgumentError(fmt::format("The encryption key has {} bytes, not 16, 24 or 32", key.size()));
    }
}

[[noreturn]] void ThrowUndecryptable() {
    throw core::FormatError("The encrypted text is damaged, or was made with another key");
}

// The vector must hold BLOCK_SIZE bytes, as OpenSSL reads that many without knowing the length.
// The context is freed on every way out, also when CipherFor throws for a bad key.
std::string RunCipher(Direction direction, std::string_view key, std::string_view vector, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough room: 5 bytes become 16, and 16
    // become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int bodySize = 0;
    int tailSize = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(vector),
                           direction == Direction::ENCRYPT) ||
        !EVP_CipherUpdate(context.get(), Bytes(output.data()), &bodySize, Bytes(input),
                          static_cast<int>(input.size()))) {
        throw core::InvalidOperationError("The cipher is not available");
    }
    // When decrypting, this step checks the padding, so it is where a wrong key or a cut text
    // usually shows.
    if (!EVP_CipherFinal_ex(context.get(), Bytes(output.data()) + bodySize, &tailSize)) {
        ThrowUndecryptable();
    }
    // Drops the unused room: 16 encrypted bytes that hold a text of 5 give a body of 0 and a tail
    // of 5.
    output.resize(static_cast<std::size_t>(bodySize) + static_cast<std::size_t>(tailSize));
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 letters, so 32 bytes take 34 / 3 * 4 = 44.
    // EVP_EncodeBlock also writes a zero after them, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string text) {
    // Blanks such as line breaks go first, because the padding count and the decoder both work on
    // the bare letters.
    std::erase_if(text, [](char letter) { return Trim({&letter, 1}).empty(); });
    // Counts from the first "=" to the end, and gives 0 without one. "QQ==" has 2, so its 3
    // decoded bytes are cut to 1; a "=" further forward gives more than 2 and is refused below.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes.data()), Bytes(std::string_view(text)), static_cast<int>(text.size()));
    // A size below 3 covers the decoder's -1 as well as a text of blanks only, and keeps the
    // subtraction below from wrapping around.
    if (size < 3 || padding > 2) {
        throw core::FormatError("The encrypted text is not Base64");
    }
    // OpenSSL decodes the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

} // namespace

std::string EncryptString(std::string_view key, std::string_view plainText) {
    if (plainText.empty()) {
        throw core::ArgumentError("EncryptionUtil.Encrypt plainText is null or empty string.");
    }
    // A new vector for each call makes equal texts encrypt differently under the same key.
    std::string vector(BLOCK_SIZE, '\0');
    if (RAND_bytes(Bytes(vector.data()), BLOCK_SIZE) != 1) {
        throw core::InvalidOperationError("There is no source of random bytes");
    }
    return ToBase64(vector + RunCipher(Direction::ENCRYPT, key, vector, plainText));
}

std::string DecryptString(std::string_view key, std::string_view cipherText) {
    if (cipherText.empty()) {
        throw core::ArgumentError("EncryptionUtil.Decrypt cipherText is null or empty string.");
    }
    const std::string bytes = FromBase64(std::string(cipherText));
    // The least that EncryptString gives is the vector and one padded block, 32 bytes.
    if (bytes.size() < 2 * BLOCK_SIZE) {
        ThrowUndecryptable();
    }
    const std::string text = RunCipher(Direction::DECRYPT, key, bytes.substr(0, BLOCK_SIZE), bytes.substr(BLOCK_SIZE));
    // One wrong key in 256 happens to give valid padding.
    if (!IsValidUtf8(text)) {
        ThrowUndecryptable();
    }
    return std::string(WithoutByteOrderMark(text));
}

} // namespace tarnwick::code
