/*
 * Converts a written duration into seconds. A unit letter at the end selects a plain number times
 * that unit; any other text is read as clock style, where each part is checked against its own
 * limit.
 */
#include "game/core/SerializableTimeSpan.h"

#include <cmath>

#include "engine/system/Data.h"
#include "game/core/ListParser.h"

namespace talvoran::Corvane::Core {
namespace {

constexpr double Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
constexpr double MostDays = 10'000'000;

/// One part of a clock-style duration: digits only, and below the limit.
double Part(const std::string& digits, double limit) {
    // Digits only, since `ParseValue` would also accept signs, points and exponents. An empty part
    // passes this test but throws in `ParseValue`.
    if (digits.find_first_not_of("0123456789") != std::string::npos || ParseValue<double>(digits) >= limit)
        throw FormatError("\"" + digits + "\" does not fit in a duration");
    return ParseValue<double>(digits);
}

double ParseClockStyle(const std::string& text) {
    const List<std::string> parts = Utf8::Split(text, ":");
    if (parts.Count() == 1) return Part(text, MostDays) * Day;

    const List<std::string> daysAndHours = Utf8::Split(parts[0], ".");
    // Missing seconds count as 0, so "2:30" is two and a half hours, 9000 seconds.
    const List<std::string> seconds = Utf8::Split(parts.Count() > 2 ? parts[2] : "0", ".");
    if (parts.Count() > 3 || daysAndHours.Count() > 2 || seconds.Count() > 2 || seconds.back().size() > 7)
        throw FormatError("\"" + text + "\" is not a duration");
    // "1.02:30:15.5" gives 7200 + 1800 + 15 here, then 86400 for the day and 0.5 for the fraction:
    // 95415.5.
    double total = Part(daysAndHours.back(), 24) * Hour + Part(parts[1], 60) * Minute + Part(seconds[0], 60);
    if (daysAndHours.Count() == 2) total += Part(daysAndHours[0], MostDays) * Day;
    // Dividing by the number of digits as a power of ten keeps leading zeros meaningful: "05" is
    // 0.05.
    if (seconds.Count() == 2) total += Part(seconds[1], 1e7) / std::pow(10, seconds[1].size());
    return total;
}

}  // namespace

void SerializableTimeSpan::Read(const Data& data, Reader&) { *this = SerializableTimeSpan(data.Text()); }

double SerializableTimeSpan::Parse(std::string_view written) {
    const std::string text = Utf8::Trim(Utf8::ToLower(written));
    if (text.empty()) return 0;
    for (const auto& [letter, unit] : {std::pair{'d', Day}, {'h', Hour}, {'m', Minute}, {'s', 1.0}}) {
        if (text.back() != letter) continue;
        // Strips the letter and the blanks before it: "1.5 h" becomes "1.5", and so 5400 seconds.
        // A lone "h" leaves an empty text, which throws.
        const std::string trimmed{letter, ' '};
        const std::size_t first = text.find_first_not_of(trimmed);
        const std::size_t last = text.find_last_not_of(trimmed);
        const double seconds =
            ParseValue<double>(first == std::string::npos ? "" : text.substr(first, last - first + 1)) * unit;
        if (std::abs(seconds) >= MostDays * Day) throw FormatError("\"" + text + "\" is too long a duration");
        return seconds;
    }
    // The sign covers the whole duration: "-1:30" is -5400 seconds, not minus one hour plus thirty
    // minutes.
    return text.starts_with('-') ? -ParseClockStyle(text.substr(1)) : ParseClockStyle(text);
}

}  // namespace talvoran::Corvane::Core
