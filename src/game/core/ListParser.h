#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/system/List.h"
#include "engine/system/Utf8.h"

namespace talvoran::Corvane::Core {

/// A text that does not hold what it should.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads one bool, int, int64_t, float or double, the same way in every locale. Blanks around it are allowed.
template <class T>
T ParseValue(std::string_view text);

/// Lists held in a text: a JSON array, or pieces between separators. All throw `FormatError`.
namespace ListParser {

inline constexpr std::string_view DefaultListSeparatorCharacters = ",;\n";

/// Pieces are trimmed after the empty ones have been dropped; the items of a JSON array stay as they are.
List<std::string> ParseStringList(std::string_view text, std::string_view separatorChars = {},
                                  Utf8::Empty splitOptions = Utf8::Empty::Drop);
List<bool> ParseBoolList(std::string_view text, std::string_view separatorChars = {});
List<int> ParseIntList(std::string_view text, std::string_view separatorChars = {});
List<std::int64_t> ParseLongList(std::string_view text, std::string_view separatorChars = {});
List<float> ParseFloatList(std::string_view text, std::string_view separatorChars = {});
List<double> ParseDoubleList(std::string_view text, std::string_view separatorChars = {});

}  // namespace ListParser
}  // namespace talvoran::Corvane::Core
