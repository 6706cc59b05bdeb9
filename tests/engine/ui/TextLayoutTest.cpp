/*
 * Checks how LayOutText breaks, shrinks, colours and measures text, without a scene or a window.
 * Box widths are taken from the layout of a sample text and not written as pixels, so the cases
 * hold whatever the widths of the font's letters.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

namespace talvoran {
namespace {

/// The number of visible characters on each line.
std::vector<int> LineLengths(const TextLayout& layout) {
    std::vector<int> lengths;
    float baseline = -1;
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A changed baseline opens a new line. The starting -1 must differ from the first
        // baseline, or back() would be called on an empty vector. Spaces have no glyph here: "Fox
        // two" counts 6.
        if (std::exchange(baseline, placed.pen.y) != placed.pen.y) lengths.push_back(0);
        ++lengths.back();
    }
    return lengths;
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    const struct {
        const char* text;
        const char* widest;  // the box is just wide enough for this
        std::vector<int> lines;
    } cases[] = {
        {"Fox two away", "Fox two aw", {6, 4}},
        {"Fox\ntwo", "Fox two", {3, 3}},
        {"Цель уничтожена", "уничтожена", {4, 10}},
        {"敵機確認。攻撃", "敵機確認", {3, 4}},  // a full stop never begins a line
        {"고도를 높이고", "고도를 높이", {3, 3}},
        {"mmmmm", "mm", {2, 2, 1}},
    };
    for (const auto& each : cases) {
        // In the first case "aw" would still fit, yet "away" moves down whole; "mmmmm" has no
        // space and is cut at the width.
        const TextLayout layout = LayOutText(each.text, {}, {LayOutText(each.widest, {}).size.x, 0});
        EXPECT_EQ(LineLengths(layout), each.lines) << each.text;
        // Glyph 0 is what a font draws for a character it lacks.
        for (const PlacedGlyph& placed : layout.glyphs) EXPECT_NE(placed.glyph.index, 0u) << each.text;
    }
}

TEST(TextLayout, ShrinksToFitWithWholeWordsButNotBelowTheLeastSize) {
    const TextStyle style{.fontSize = 40, .minFontSize = 10};
    const TextLayout fitted = LayOutText("Flugzeugträger", style, {150, 200});
    EXPECT_EQ(fitted.lineCount, 1);
    // The tolerance admits about 142 to 150, so the word nearly fills the box.
    EXPECT_NEAR(fitted.size.x, 146, 4.1);
    EXPECT_EQ(LayOutText("Flugzeugträger", style, {20, 5}).fontSize, 10);
    EXPECT_EQ(LayOutText("Go", style, {150, 200}).fontSize, 40);
}

TEST(TextLayout, MarkupColoursAndWhatIsNoMarkupIsShown) {
    const TextLayout layout = LayOutText("a<color=#ff000080>b</color>c", {});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_FALSE(layout.glyphs[2].color);
    // A tag whose colour cannot be read stays as text, and so does its closing tag.
    EXPECT_EQ(PlainText("<b>1</b> < 2 <color=#zz>x</color><"), "1 < 2 <color=#zz>x</color><");
    EXPECT_EQ(LayOutText("a\xE3\x81", {}).glyphs.size(), 2u) << "a cut-off character shows as one replacement";
}

TEST(TextLayout, TellsWhatNoFaceCanShowAndWhichWordItHadToBreak) {
    // The character occurs twice but is listed once.
    EXPECT_EQ(LayOutText("a\U0001F600b\U0001F600", {}).missing, U"\U0001F600");
    EXPECT_EQ(LayOutText("Ä ё 語 한", {}).missing, U"");
    const float word = LayOutText("Flugzeugträger", {}).size.x;
    EXPECT_TRUE(LayOutText("Flugzeugträger", {}, {word / 2, 0}).splitsWord);
    EXPECT_FALSE(LayOutText("Flug zeugträger", {}, {word, 0}).splitsWord);
    EXPECT_FALSE(LayOutText("敵機確認攻撃開始", {}, {word / 4, 0}).splitsWord) << "Japanese may break anywhere";
}

}  // namespace
}  // namespace talvoran
