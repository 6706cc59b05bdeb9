#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The building blocks of the encrypted save files. Bytes travel in plain strings.
namespace talvoran::Crypto {

/// Bytes in a Rijndael key, block and initialisation vector. (AES has the same rounds, but half this block.)
inline constexpr size_t rijndaelSize = 32;

/// From the system's secure source; throws when it has none to give.
std::string RandomBytes(size_t count);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// White space is skipped. Nothing for a foreign character, a wrong length or misplaced padding.
std::optional<std::string> FromBase64(std::string_view text);

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, size_t size);

/// Rijndael with 256-bit blocks, in CBC mode with PKCS7 padding. Both throw on a key or vector of the wrong size.
std::string EncryptRijndael(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing when the data is not whole blocks or the padding is wrong, which is how a wrong key usually shows.
std::optional<std::string> DecryptRijndael(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace talvoran::Crypto
