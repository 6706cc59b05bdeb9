#pragma once

#include <string>
#include <string_view>

/// Turns a text and a pass phrase into Base64 of salt, initialisation vector and cipher blocks, and back.
namespace talvoran::EncryptString::StringCipher {

std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
/// Throws on a wrong pass phrase or damaged text.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
std::string Generate256BitsOfRandomEntropy();

}  // namespace talvoran::EncryptString::StringCipher
