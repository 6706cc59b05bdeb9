#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Text operations that count characters, not bytes, and ignore the machine's locale.
namespace talvoran::Utf8 {

/// Malformed bytes read as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);
/// Where the first byte that is not well-formed UTF-8 lies, or npos.
size_t FirstMalformed(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string Prefix(std::string_view text, size_t count);
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);

/// One character for one, so the length never changes.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// Without white space, of any script, at either end.
std::string Trim(std::string_view text);

enum class Empty { Keep, Drop };
/// Cuts at each of the characters in `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators, Empty empty = Empty::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace talvoran::Utf8
