/*
 * Fills the placeholders of a pattern and writes numbers as text without asking the locale.
 * FormatList walks the pattern and hands a placeholder's value and style to ToText, which writes a
 * number out plainly and, when ReadStyle understands the style, has Restyle round, pad and group
 * that text. A style that cannot be read leaves the number plain.
 */
#include "engine/system/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace talvoran {
namespace {

struct NumberStyle {
    size_t wholeDigits = 1;  ///< at least
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

// The whole text must be a number from 0 to 255: an empty text, a sign, "2x" and "256" give
// nothing.
std::optional<size_t> ReadCount(std::string_view text) {
    uint8_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return count;
}

std::optional<NumberStyle> ReadStyle(std::string_view style) {
    if (style.empty()) return std::nullopt;
    // A picture is counted, not matched place by place: "0.##" asks for one whole digit and up to
    // two decimals, "#,##0" for one whole digit and grouping.
    if (style.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
        const auto zeros = [](std::string_view text) { return static_cast<size_t>(std::ranges::count(text, '0')); };
        return NumberStyle{zeros(whole), zeros(decimals), decimals.size(), whole.find(',') != std::string_view::npos};
    }
    // A letter may stand alone: "F" and "N" then take 2 decimals, "D" 1 digit. Anything but a
    // count after it rejects the style.
    const auto count = ReadCount(style.substr(1));
    if (!count && style.size() > 1) return std::nullopt;
    const size_t decimals = count.value_or(2);
    switch (style[0]) {
        case 'D':
        case 'd': return NumberStyle{count.value_or(1)};
        case 'F':
        case 'f': return NumberStyle{1, decimals, decimals};
        case 'N':
        case 'n': return NumberStyle{1, decimals, decimals, true};
        default: return std::nullopt;
    }
}

/// Adds one to a run of digits.
void Increment(std::string& digits) {
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == digits.rend())
        digits.insert(digits.begin(), '1');
    else
        ++*digit;
}

/// Works on the digits that the player would otherwise see, so 2.675f gives 2.68 although the float lies just below.
std::string Restyle(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    plain.remove_prefix(negative);
    const std::string_view wholePart = plain.substr(0, plain.find('.'));
    std::string digits(wholePart);
    digits += plain.substr(std::min(wholePart.size() + 1, plain.size()));

    // Keeps one digit more than will be shown, cutting or padding with zeros, and lets it decide
    // the rounding. For 2.675 with two decimals, "2675" ends in 5, so "267" becomes "268".
    digits.resize(wholePart.size() + style.mostDecimals + 1, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) Increment(digits);
    // With one decimal, -0.04 rounds to 0.0 and must lose its minus sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    // Measured from the right, because a carry can add a digit: 9.99 with one decimal goes from
    // "99" to "100" and gives 10.0.
    std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
    if (whole.size() < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
    for (size_t at = whole.size(); style.grouped && at > 3;) whole.insert(at -= 3, 1, ',');
    return (negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string Plain(int64_t number) { return std::to_string(number); }

// Float and double stay apart, since the shortest text depends on the type: 0.1f gives 0.1, but as
// a double 0.10000000149011612.
std::string Plain(std::floating_point auto number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";
    char text[400];  // the longest double without an exponent
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

}  // namespace

std::string ToText(const FormatArgument& argument, std::string_view style) {
    return std::visit(
        [style]<class T>(T value) {
            if constexpr (std::same_as<T, std::string_view>) {
                return std::string(value);
            } else {
                const auto numberStyle = ReadStyle(style);
                return numberStyle && std::isfinite(value) ? Restyle(Plain(value), *numberStyle) : Plain(value);
            }
        },
        argument.value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Escapes are taken first, so "{{0}}" gives {0} and not a value.
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const size_t close = !escaped && pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view inside = pattern.substr(1, close - 1);
            const std::string_view number = inside.substr(0, inside.find(':'));
            if (const auto index = ReadCount(number); index && *index < arguments.size()) {
                text += ToText(arguments.begin()[*index], inside.substr(std::min(number.size() + 1, inside.size())));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // A brace that opens no valid placeholder is copied alone and the scan goes on right
        // behind it, so "{x {0}" still fills its {0}.
        text += pattern[0];
        pattern.remove_prefix(escaped ? 2 : 1);
    }
    return text;
}

}  // namespace talvoran
