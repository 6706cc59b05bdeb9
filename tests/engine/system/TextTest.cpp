/*
 * Checks number styles, placeholder patterns and UTF-8 helpers through tables of input and
 * expected text. Bad patterns and broken bytes never throw here: they stay as written or become a
 * replacement character.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/system/Format.h"
#include "engine/system/Utf8.h"

namespace talvoran {
namespace {

TEST(Format, WritesValuesInTheirStyles) {
    // The float nearest to 999.995 lies slightly below it, yet must round up as its short decimal
    // form would. Halves round away from zero, 6.5 to 07, a result of zero loses its minus, and D2
    // counts digits without the sign.
    const struct {
        FormatArgument value;
        const char* style;
        const char* text;
    } cases[] = {{40000, "N0", "40,000"},
                 {-123456, "N0", "-123,456"},
                 {9000.0f, "N2", "9,000.00"},
                 {999.995f, "N2", "1,000.00"},
                 {-0.2f, "N0", "0"},
                 {7, "D2", "07"},
                 {-7, "D2", "-07"},
                 {123, "D2", "123"},
                 {6.5f, "00", "07"},
                 {1.5f, "0.##", "1.5"},
                 {3.0f, "", "3"},
                 {0.1f, "", "0.1"},
                 {1e6f, "", "1000000"},
                 {true, "", "True"},
                 {NAN, "N0", "NaN"},
                 {INT64_MIN, "N0", "-9,223,372,036,854,775,808"}};
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text);
}

TEST(Format, FillsPlaceholdersAndSurvivesBadPatterns) {
    // Doubled braces stand for single ones, and inserted text is not searched again, so the
    // argument "{0}" stays as it is.
    EXPECT_EQ(Format("{1:D2}:{0:00} {{{2}}}", 5, 3, "{0}"), "03:05 {{0}}");
    EXPECT_EQ(Format("{1} {x} {} {0", 5), "{1} {x} {} {0");
}

TEST(Utf8, CountsCharactersNotBytes) {
    // The four characters take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(Utf8::Length("aЖ空😀"), 4u);
    EXPECT_EQ(Utf8::Prefix("aЖ空😀", 3), "aЖ空");
    EXPECT_EQ(Utf8::Substring("aЖ", 5), "");
    EXPECT_EQ(Utf8::Prefix("a\xe7\xa9", 9), "a\uFFFD");
    EXPECT_EQ(Utf8::ToUpper("éжß"), "ÉЖß");
    EXPECT_TRUE(Utf8::EqualIgnoringCase("Éж", "éЖ"));
    EXPECT_EQ(Utf8::Trim("\u3000 a b\r\n"), "a b");
    // Each character of the second argument separates on its own, so two in a row enclose an empty
    // part.
    EXPECT_EQ(Utf8::Split("a,、b,", ",、"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Utf8::Split("a,、b,", ",、", Utf8::Empty::Drop), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Utf8::ReplaceAll("aXaX", "a", "aa"), "aaXaaX");
}

}  // namespace
}  // namespace talvoran
