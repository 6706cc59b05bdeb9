#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace talvoran {

/// A value on its way into a text for the player. It must not outlive a text that it was made from.
class FormatArgument {
public:
    FormatArgument(bool truth) : value(std::string_view(truth ? "True" : "False")) {}
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

/// Writes a value the same way in every locale. Without a style: 3, 1.5 (the shortest that reads back), True.
/// Styles: "N0" 40,000; "N2" 9,000.00; "F1" 2.5; "D2" 07; and pictures such as "00", "0.0", "0.##" and "#,##0".
/// A last digit exactly half way rounds away from zero.
std::string ToText(const FormatArgument& argument, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the placeholders {0}, {1:D2}, ...; "{{" and "}}" are braces. Patterns come from translators, so a
/// placeholder that is malformed or has no argument stays as it stands.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace talvoran
