/*
 * Converts text into single values and lists. A typed list is first cut into strings, from JSON or
 * at separators, and each string then goes through `ParseValue`. One bad item throws, so callers
 * get no partial list.
 */
#include "game/core/ListParser.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace talvoran::Corvane::Core {

template <class T>
T ParseValue(std::string_view text) {
    const std::string trimmed = Utf8::Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        if (Utf8::EqualIgnoringCase(trimmed, "true")) return true;
        if (Utf8::EqualIgnoringCase(trimmed, "false")) return false;
    } else {
        const char* end = trimmed.data() + trimmed.size();
        // `from_chars` takes a minus but no plus, so a plus is skipped by hand: "+5" gives 5,
        // while "+-5" keeps its plus and fails.
        const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
        T value{};
        const std::from_chars_result read = std::from_chars(trimmed.data() + hasPlus, end, value);
        // The number must use up the whole text, so "12px" fails, as does a value out of range for
        // `T`. The last test refuses "inf" and "nan", which `from_chars` reads as floating-point
        // values.
        if (read.ec == std::errc() && read.ptr == end && std::isfinite(static_cast<double>(value))) return value;
    }
    throw FormatError("\"" + trimmed + "\" is not a valid value");
}

// The template's body is in this file, so a further type needs its own line here to link.
template bool ParseValue(std::string_view);
template int ParseValue(std::string_view);
template std::int64_t ParseValue(std::string_view);
template float ParseValue(std::string_view);
template double ParseValue(std::string_view);

namespace ListParser {
namespace {

template <class T>
List<T> ParseList(std::string_view text, std::string_view separatorChars) {
    List<T> values;
    for (const std::string& piece : ParseStringList(text, separatorChars)) values.push_back(ParseValue<T>(piece));
    return values;
}

}  // namespace

List<std::string> ParseStringList(std::string_view text, std::string_view separatorChars, Utf8::Empty splitOptions) {
    List<std::string> items;
    // Only a bracket as the very first character selects JSON; the separators and split options
    // then play no part.
    if (!text.starts_with('[')) {
        if (separatorChars.empty()) separatorChars = DefaultListSeparatorCharacters;
        // By default "1,,2" gives two pieces, but "1, ,2" gives three: the blank one is not empty
        // until it is trimmed. `ParseIntList` therefore throws on the second.
        for (const std::string& piece : Utf8::Split(text, separatorChars, splitOptions))
            items.push_back(Utf8::Trim(piece));
        return items;
    }
    // With exceptions off, malformed JSON comes back as a discarded value, which is no array and
    // so ends in `FormatError`.
    const nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
    if (!array.is_array()) throw FormatError("the list is not valid JSON");
    for (const nlohmann::json& item : array) {
        if (item.is_structured()) throw FormatError("the list holds another list or a record");
        // Numbers and bools turn back into text for `ParseValue`: [1, true, null] gives "1",
        // "true" and an empty string.
        items.push_back(item.is_string() ? item.get<std::string>() : item.is_null() ? "" : item.dump());
    }
    return items;
}

List<bool> ParseBoolList(std::string_view text, std::string_view separators) {
    return ParseList<bool>(text, separators);
}
List<int> ParseIntList(std::string_view text, std::string_view separators) { return ParseList<int>(text, separators); }
List<std::int64_t> ParseLongList(std::string_view text, std::string_view separators) {
    return ParseList<std::int64_t>(text, separators);
}
List<float> ParseFloatList(std::string_view text, std::string_view separators) {
    return ParseList<float>(text, separators);
}
List<double> ParseDoubleList(std::string_view text, std::string_view separators) {
    return ParseList<double>(text, separators);
}

}  // namespace ListParser
}  // namespace talvoran::Corvane::Core
