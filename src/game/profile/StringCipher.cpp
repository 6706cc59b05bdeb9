/*
 * Encrypts text under a key derived from a pass phrase and a fresh random salt, so encrypting the
 * same text twice gives different results. Salt and vector travel in front of the cipher blocks,
 * where `Decrypt` cuts them off again to derive the same key.
 */
#include "game/profile/StringCipher.h"

#include <stdexcept>

#include "engine/system/Crypto.h"

namespace talvoran::EncryptString::StringCipher {

namespace {

constexpr std::size_t Size = Crypto::rijndaelSize;

std::string KeyFor(std::string_view passPhrase, std::string_view salt) {
    // Changing this count changes every derived key, so texts encrypted earlier could no longer be
    // decrypted.
    constexpr int Iterations = 1000;
    return Crypto::DeriveKey(passPhrase, salt, Iterations, Size);
}

}  // namespace

std::string Generate256BitsOfRandomEntropy() { return Crypto::RandomBytes(Size); }

std::string Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string iv = Generate256BitsOfRandomEntropy();
    return Crypto::ToBase64(salt + iv + Crypto::EncryptRijndael(plainText, KeyFor(passPhrase, salt), iv));
}

std::string Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::optional<std::string> bytes = Crypto::FromBase64(cipherText);
    // Salt, vector and at least one cipher block take `Size` bytes each; anything shorter is
    // refused before it is cut up.
    if (!bytes || bytes->size() < 3 * Size) throw std::runtime_error("the cipher text is damaged");
    const auto plain = Crypto::DecryptRijndael(bytes->substr(2 * Size), KeyFor(passPhrase, bytes->substr(0, Size)),
                                               bytes->substr(Size, Size));
    if (!plain) throw std::runtime_error("wrong pass phrase, or damaged cipher text");
    return *plain;
}

}  // namespace talvoran::EncryptString::StringCipher
