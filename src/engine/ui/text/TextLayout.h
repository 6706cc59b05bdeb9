#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/text/Fonts.h"

namespace talvoran {

/// How a text is set, in all kits.
struct TextStyle {
    float fontSize = 22;
    float minFontSize = 0;  ///< above 0, the text shrinks as far as this to fit its box with whole words
    bool bold = false;
    Anchor alignment = Anchor::TopLeft;
    bool wrap = true;
    float lineSpacing = 1;
    float tracking = 0;    ///< room added between letters, as a fraction of the font size
    bool richText = true;  ///< <color=#rrggbb>, <color=red> and <b> are markup

    bool operator==(const TextStyle&) const = default;

    /// For the `Describe` of a class that derives from this.
    static void DescribeStyle(auto& type) {
        type.template Field<&TextStyle::fontSize>()
            .template Field<&TextStyle::minFontSize>()
            .template Field<&TextStyle::bold>()
            .template Field<&TextStyle::alignment>()
            .template Field<&TextStyle::wrap>()
            .template Field<&TextStyle::lineSpacing>()
            .template Field<&TextStyle::tracking>()
            .template Field<&TextStyle::richText>();
    }
};

struct PlacedGlyph {
    fonts::Glyph glyph;
    Vec2 pen;                    ///< on the baseline, from the top left of the box with y down
    std::optional<Color> color;  ///< from the markup
};

/// A text broken into lines and aligned in its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    float fontSize = 0;  ///< after shrinking
    int lineCount = 0;
    bool splitsWord = false;  ///< a word was too long for the box and goes on in the next line
    std::u32string missing;   ///< characters that no installed face can show, each once
};

/// A side of the box that is 0 sets no limit, and the text is aligned about that line. Needs no window.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box = {});
/// The text without its markup.
std::string PlainText(std::string_view text);

/// Keeps a layout for as long as it is asked for the same text, style and box.
class CachedTextLayout {
public:
    const TextLayout& Get(std::string_view newText, const TextStyle& newStyle, Vec2 newBox) {
        if (!layout || newText != text || newStyle != style || newBox != box) {
            layout = LayOutText(newText, newStyle, newBox);
            text = newText;
            style = newStyle;
            box = newBox;
        }
        return *layout;
    }

private:
    std::string text;
    TextStyle style;
    Vec2 box;
    std::optional<TextLayout> layout;
};

}  // namespace talvoran
