/*
 * Stores a text behind its length and reads it back, with encryption on top for callers that pass
 * a phrase. Saving encrypts, adds the prefix and replaces the file; loading undoes this in
 * reverse, and turns any failure into an empty result.
 */
#include "game/profile/FileUtils.h"

#include "engine/system/Files.h"
#include "game/app/CustomLogger.h"
#include "game/profile/StringCipher.h"

namespace talvoran::Zarvel {

namespace {

/// Seven bits to a byte, lowest first; the high bit says that more follow.
std::string LengthPrefix(std::size_t length) {
    std::string prefix;
    // The cast keeps the low eight bits only. 300 gives 0xAC, that is its low seven bits with the
    // high bit set, and then 0x02.
    for (; length >= 0x80; length >>= 7) prefix += static_cast<char>(length | 0x80);
    return prefix + static_cast<char>(length);
}

/// What follows the text is left over from older versions, which wrote in place.
std::string_view PrefixedText(std::string_view bytes) {
    constexpr std::size_t LongestPrefix = 5;
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < LongestPrefix && i < bytes.size(); ++i) {
        // Widened before the shift, as the fifth byte moves by 28 bits and would overflow an int.
        length |= static_cast<std::uint64_t>(bytes[i] & 0x7f) << 7 * i;
        if (bytes[i] & 0x80) continue;
        // After the prefix, size - i - 1 bytes are left, so the strict comparison accepts a text
        // that just fits: length 5 in a file of 6 bytes.
        if (length < bytes.size() - i) return bytes.substr(i + 1, length);
        break;
    }
    // Also reached by an empty file and by a prefix that has not ended after five bytes.
    throw std::runtime_error("the file is cut short");
}

}  // namespace

bool FileUtils::SaveToFile(const std::string& fileName, const std::string& strData) const {
    return Files::WriteAtomically(PathOf(fileName), LengthPrefix(strData.size()) + strData);
}

bool FileUtils::SaveEncryptedToFile(const std::string& filename, const std::string& strData,
                                    const std::string& passPhrase) const {
    return SaveToFile(filename, EncryptString::StringCipher::Encrypt(strData, passPhrase));
}

std::optional<std::string> FileUtils::LoadFromFileEncrypted(const std::string& fileName,
                                                            const std::string& passPhrase) const {
    if (!Files::Exists(PathOf(fileName))) {
        Log("File Dont exist.");
        return std::nullopt;
    }
    try {
        const std::optional<std::string> bytes = Files::Read(PathOf(fileName));
        if (!bytes) throw std::runtime_error("the file cannot be read");
        return EncryptString::StringCipher::Decrypt(PrefixedText(*bytes), passPhrase);
    } catch (const std::exception& error) {
        CustomLogger::Error(std::string("LoadFromFileEncrypted: ") + error.what());
        // Keeps the bytes, since the next save under this name replaces the file.
        Files::CopyAside(PathOf(fileName));
        return std::nullopt;
    }
}

void FileUtils::Log(const std::string& msg) const {
    if (debug) CustomLogger::Log(msg);
}

}  // namespace talvoran::Zarvel
