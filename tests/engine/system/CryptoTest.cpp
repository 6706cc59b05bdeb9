/*
 * Compares the cipher and key derivation with fixed answers, then checks round trips and the
 * refusal of malformed input for both the cipher and Base64. Bad data to decode gives an empty
 * result, whereas a key of the wrong length throws.
 */
#include "engine/system/Crypto.h"

#include <gtest/gtest.h>

#include <numeric>

namespace talvoran::Crypto {
namespace {

std::string Counting(char first) {
    std::string bytes(rijndaelSize, '\0');
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

TEST(Crypto, RijndaelAgreesWithKnownAnswers) {
    const std::string zeros(rijndaelSize, '\0');
    // A plaintext that fills a block gets a further block of padding, so just the first is
    // compared.
    EXPECT_EQ(ToHex(EncryptRijndael(zeros, zeros, zeros).substr(0, rijndaelSize)),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");

    const std::string key = DeriveKey("test", Counting(0), 1000, rijndaelSize);
    EXPECT_EQ(ToHex(EncryptRijndael(R"({"coins":3,"timeStamp":0})", key, Counting(0x20))),
              "8a1914d903d59983e69b981e062fdaf85e5f03319d9a85a36f0cf50499e92b40");
}

TEST(Crypto, DecryptsWhatItEncryptedAndRefusesDamage) {
    const std::string key = Counting(1), iv = Counting(2);
    for (const size_t size : {0, 31, 32, 100}) {
        const std::string plain(size, 'x');
        const std::string cipher = EncryptRijndael(plain, key, iv);
        // Padding is added even to full blocks: 31 bytes give 32, 32 give 64 and 100 give 128.
        EXPECT_EQ(cipher.size(), (size / 32 + 1) * 32);
        EXPECT_EQ(DecryptRijndael(cipher, key, iv), plain);
        EXPECT_FALSE(DecryptRijndael(cipher, Counting(3), iv));
        // Without its first byte the text is no longer a whole number of blocks.
        EXPECT_FALSE(DecryptRijndael(cipher.substr(1), key, iv));
    }
    EXPECT_FALSE(DecryptRijndael("", key, iv));
    EXPECT_THROW(EncryptRijndael("", "short", iv), std::invalid_argument);
}

TEST(Crypto, Base64KeepsTrailingZerosAndRefusesMalformedText) {
    for (const auto& [bytes, text] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string(2, '\0'), "AAA="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_EQ(FromBase64(" Zm\n9v\r\n"), "foo");
    // In turn: a missing pad, data after padding, too few symbols for one byte, padding alone, and
    // symbols outside the standard alphabet.
    for (const char* text : {"Zm9", "Zg==Zg==", "Z===", "====", "Zm-v", "Zm9v----"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace talvoran::Crypto
