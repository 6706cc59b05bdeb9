/*
 * Implements Rijndael with 32-byte blocks and keys by hand, and leaves random bytes, Base64 and
 * PBKDF2 to OpenSSL. The two substitution tables are built at compile time from field arithmetic;
 * a cipher object expands its key once and then transforms single blocks. CBC chaining and PKCS7
 * padding are wrapped around it by the two free functions at the end. A key or vector of the wrong
 * size throws, whereas text or cipher data that cannot be decoded gives an empty optional.
 */
#include "engine/system/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace talvoran::Crypto {
namespace {

using Block = std::array<uint8_t, rijndaelSize>;  // eight columns of four bytes

uint8_t* Raw(std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }
const uint8_t* Raw(std::string_view bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

Block ToBlock(std::string_view bytes) {
    if (bytes.size() != rijndaelSize) throw std::invalid_argument("Rijndael keys and vectors have 32 bytes");
    Block block;
    std::copy_n(Raw(bytes), block.size(), block.begin());
    return block;
}

Block Xor(Block a, const Block& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
    return a;
}

/// The product in GF(2^8).
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    // Each set bit of b adds the current a, which doubles every turn. A top bit pushed out by
    // doubling is folded back in as 0x1b, so Multiply(0x80, 3) is 0x80 ^ 0x1b = 0x9b.
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<uint8_t>((a << 1) ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

using Box = std::array<uint8_t, 256>;

/// Each byte's inverse in the field, through an affine map.
constexpr Box forwardBox = [] {
    // Fills entry 0 by hand: powers of 3 never reach 0, which has no inverse.
    Box box{0x63};
    // 3 generates the field and 0xf6 is its inverse, so the two walks stay each other's inverses.
    uint8_t value = 1, inverse = 1;
    // The walk starts on the very 1 that ends it, so the test must follow the body. Its first turn
    // sets box[1] to 0x1f ^ 0x63 = 0x7c.
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ 0x63;
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xf6);
    } while (value != 1);
    return box;
}();

// The forward box is a permutation, so this loop writes every entry exactly once.
constexpr Box backwardBox = [] {
    Box box{};
    for (size_t i = 0; i < box.size(); ++i) box[forwardBox[i]] = static_cast<uint8_t>(i);
    return box;
}();

class Rijndael {
public:
    explicit Rijndael(const Block& key) {
        keys[0] = key;
        uint8_t roundConstant = 1;
        for (size_t round = 1; round <= rounds; ++round) {
            const Block& last = keys[round - 1];
            Block& next = keys[round];
            // The first column takes the last one rotated by a byte: i = 0 to 3 read bytes 29, 30,
            // 31 and 28.
            for (size_t i = 0; i < 4; ++i) next[i] = last[i] ^ forwardBox[last[28 + (i + 1) % 4]];
            next[0] ^= roundConstant;
            roundConstant = Multiply(roundConstant, 2);
            for (size_t i = 4; i < next.size(); ++i) {
                // Bytes 16 to 19 take an extra substitution, as 256-bit keys require. Each byte
                // builds on the one four places before it in the same round key, so i must rise.
                next[i] = last[i] ^ (i / 4 == 4 ? forwardBox[next[i - 4]] : next[i - 4]);
            }
        }
    }

    Block Encrypt(Block state) const {
        state = Xor(state, keys[0]);
        for (size_t round = 1; round <= rounds; ++round) {
            Block shifted;
            // Substitutes and shifts rows in one pass. It needs a second block, because writing
            // into state would overwrite bytes still to be read.
            for (size_t i = 0; i < state.size(); ++i) shifted[i] = forwardBox[state[ShiftSource(i)]];
            state = Xor(round < rounds ? MixColumns(shifted, {2, 3, 1, 1}) : shifted, keys[round]);
        }
        return state;
    }

    Block Decrypt(Block state) const {
        // Undoes the rounds from last to first, each in reverse order: key, mixing, then shift and
        // substitution. The count stops before 0, as key 0 has no round of its own.
        for (size_t round = rounds; round >= 1; --round) {
            Block shifted = Xor(state, keys[round]);
            // These factors invert 2, 3, 1, 1. The last round was never mixed, so it is not
            // unmixed either.
            if (round < rounds) shifted = MixColumns(shifted, {14, 11, 13, 9});
            for (size_t i = 0; i < state.size(); ++i) state[ShiftSource(i)] = backwardBox[shifted[i]];
        }
        return Xor(state, keys[0]);
    }

private:
    static constexpr size_t rounds = 14;

    /// With eight columns the rows move by 0, 1, 3 and 4 places.
    static size_t ShiftSource(size_t index) {
        constexpr size_t shifts[] = {0, 1, 3, 4};
        // Adding 4 moves one column on within the same row. Index 5 (row 1) reads byte 9; index 31
        // (row 3) wraps to (31 + 16) % 32 = 15.
        return (index + 4 * shifts[index % 4]) % rijndaelSize;
    }

    static Block MixColumns(const Block& state, std::array<uint8_t, 4> factors) {
        Block mixed{};
        for (size_t i = 0; i < state.size(); ++i) {
            // Stays within the column of byte i. For i = 6 the bytes 6, 7, 4 and 5 meet factors 0
            // to 3.
            for (size_t k = 0; k < 4; ++k) mixed[i] ^= Multiply(state[i / 4 * 4 + (i + k) % 4], factors[k]);
        }
        return mixed;
    }

    std::array<Block, rounds + 1> keys;
};

}  // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Raw(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No secure random source");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The unsigned type matters: a negative char would shift to a negative index.
    for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte holds the terminator that EVP_EncodeBlock writes; the resize drops it. Four
    // bytes need 9 here and leave 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Raw(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads padding anywhere as zeros and skips some foreign characters, so the form is checked here.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Takes everything from the first character outside the alphabet, or nothing if there is none.
    // "QQ==" yields "==" and passes, while "Q=Q=" yields "=Q=" and is refused.
    const std::string padding = packed.substr(std::min(packed.find_first_not_of(alphabet), packed.size()));
    if (packed.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Raw(bytes), Raw(packed), static_cast<int>(packed.size())) < 0) return std::nullopt;
    // The decoder returns full triples, with padding as zero bytes: "QQ==" gives three bytes, of
    // which one is real.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, size_t size) {
    std::string key(size, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), Raw(salt),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(size), Raw(key)) != 1) {
        throw std::runtime_error("Key derivation failed");
    }
    return key;
}

std::string EncryptRijndael(std::string_view plain, std::string_view key, std::string_view iv) {
    const Rijndael rijndael(ToBlock(key));
    // Ranges from 1 to 32. Text of 40 bytes gets 24 more, and text of 32 gets a whole block, so
    // the last byte always tells the padding's length.
    const size_t padding = rijndaelSize - plain.size() % rijndaelSize;
    const std::string padded = std::string(plain) + std::string(padding, static_cast<char>(padding));

    std::string cipher;
    Block chain = ToBlock(iv);
    for (size_t at = 0; at < padded.size(); at += rijndaelSize) {
        chain = rijndael.Encrypt(Xor(chain, ToBlock(std::string_view(padded).substr(at, rijndaelSize))));
        cipher.append(chain.begin(), chain.end());
    }
    return cipher;
}

std::optional<std::string> DecryptRijndael(std::string_view cipher, std::string_view key, std::string_view iv) {
    const Rijndael rijndael(ToBlock(key));
    Block chain = ToBlock(iv);
    // Refusing empty input here also keeps `plain.back()` below valid.
    if (cipher.empty() || cipher.size() % rijndaelSize != 0) return std::nullopt;

    std::string plain;
    for (size_t at = 0; at < cipher.size(); at += rijndaelSize) {
        const Block block = ToBlock(cipher.substr(at, rijndaelSize));
        const Block clear = Xor(rijndael.Decrypt(block), chain);
        plain.append(clear.begin(), clear.end());
        // The next block was chained to this cipher block, not to its clear text.
        chain = block;
    }
    const size_t padding = static_cast<uint8_t>(plain.back());
    if (padding == 0 || padding > rijndaelSize || !plain.ends_with(std::string(padding, plain.back()))) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace talvoran::Crypto
