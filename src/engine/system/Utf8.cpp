/*
 * Decodes UTF-8 into code points, changes or cuts those, and encodes them again, so lengths and
 * positions count code points, not bytes. Malformed bytes turn into U+FFFD on the way. Join and
 * ReplaceAll work on the bytes as they stand, and FirstMalformed reports a byte offset. ICU
 * supplies the decoding macros and the character tables.
 */
#include "engine/system/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace talvoran::Utf8 {
namespace {

// Each character maps to exactly one, so ToUpper leaves the German sharp s as it is.
std::string Map(std::string_view text, UChar32 (*change)(UChar32)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = change(static_cast<UChar32>(character));
    return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < size;) {
        UChar32 character;
        // The macro moves the position itself, by at least one byte even on malformed input, so
        // the loop needs no step of its own.
        U8_NEXT_OR_FFFD(bytes, at, size, character);
        characters += static_cast<char32_t>(character);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    // Reserves the most that a character can take, four bytes, because the append macro checks no
    // bounds. Three characters reserve 12 bytes; if they take 1, 2 and 3, the resize leaves 6.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    size_t size = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text, size, character);
    text.resize(size);
    return text;
}

size_t Length(std::string_view text) { return Decode(text).size(); }

size_t FirstMalformed(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < size;) {
        // Kept because the macro has already moved past the bad bytes when it reports them by a
        // negative character.
        const int32_t start = at;
        UChar32 character;
        U8_NEXT(bytes, at, size, character);
        if (character < 0) return static_cast<size_t>(start);
    }
    return std::string_view::npos;
}

std::string Prefix(std::string_view text, size_t count) { return Substring(text, 0, count); }

std::string Substring(std::string_view text, size_t first, size_t count) {
    const std::u32string characters = Decode(text);
    // substr throws when the start lies past the end, so the start is clamped: from "abc", first 5
    // gives an empty text. A count that is too large is cut by substr itself.
    return Encode(std::u32string_view(characters).substr(std::min(first, characters.size()), count));
}

std::string ToUpper(std::string_view text) { return Map(text, u_toupper); }

std::string ToLower(std::string_view text) { return Map(text, u_tolower); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Folding, unlike lower case, also makes the two small forms of the Greek sigma equal.
    const auto fold = [](UChar32 character) { return u_foldCase(character, U_FOLD_CASE_DEFAULT); };
    return Map(a, fold) == Map(b, fold);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    // A view that shrinks from both ends without copying, so characters must live until the text
    // is encoded.
    std::u32string_view kept = characters;
    while (!kept.empty() && u_isUWhiteSpace(static_cast<UChar32>(kept.front()))) kept.remove_prefix(1);
    while (!kept.empty() && u_isUWhiteSpace(static_cast<UChar32>(kept.back()))) kept.remove_suffix(1);
    return Encode(kept);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators, Empty empty) {
    const std::u32string characters = Decode(text);
    const std::u32string cuts = Decode(separators);
    std::vector<std::string> pieces;
    // Running up to and including the size gives a final separator its empty last piece: "a,,b,"
    // split at the comma gives "a", "", "b", "" with Keep, and "a", "b" with Drop. Each character
    // of separators cuts on its own.
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find_first_of(cuts, start), characters.size());
        if (end > start || empty == Empty::Keep) pieces.push_back(Encode(characters.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text.append(i == 0 ? "" : separator).append(pieces[i]);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at 0 forever, so it leaves the text unchanged. Replaced
    // text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace talvoran::Utf8
