/*
 * Turns UTF-8 text with simple markup into glyphs placed in a box. Shape decodes characters and
 * looks up their glyphs, MarkBreaks notes where a line may start, BreakLines cuts the lines, and
 * LayOutText repeats that cut at smaller sizes until the text fits, then aligns and places it.
 * Widths up to that point are in font sizes, so shrinking needs no new shaping. Lines are spans
 * into the one vector of characters, which must not change once they are cut.
 */
#include "engine/ui/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <span>
#include <stdexcept>

namespace talvoran {
namespace {

constexpr float Slack = 0.01f;  ///< lets a text fit a box that was sized from its own measure
constexpr float ShrinkStep = 0.95f;

struct Character {
    char32_t code;
    fonts::Glyph glyph;
    std::optional<Color> color;
    float kerning = 0;  ///< towards the character before it
    bool mayStartLine = false;
};

using Line = std::span<const Character>;

bool IsBlank(char32_t code) { return code == ' ' || code == '\n' || code == U'\u3000'; }
bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

std::optional<Color> TagColor(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"white", "#ffffff"},  {"black", "#000000"}, {"grey", "#808080"},   {"red", "#ff0000"},  {"green", "#008000"},
        {"yellow", "#ffff00"}, {"blue", "#0000ff"},  {"orange", "#ffa500"}, {"cyan", "#00ffff"}, {"lime", "#00ff00"}};
    // Quotes are optional, so "red" in quotes and plain red give the same colour.
    if (name.size() > 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    for (const auto& [known, hex] : Named)
        if (name == known) name = hex;
    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = name.data() + name.size();
    // The number has to reach the end of the name, so a value with a stray letter such as #12g456
    // is refused.
    if (std::from_chars(name.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: #ff8000 becomes ff8000ff.
    if (name.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return float(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at one point of a text.
struct Markup {
    std::vector<Color> colors;
    int bold = 0;

    /// Applies the tag that `text` starts with and returns its length; 0 for anything else, which is shown as it is.
    size_t Read(std::string_view text) {
        constexpr std::string_view ColorTag = "<color=";
        const size_t close = text.find('>');
        if (close == text.npos) return 0;
        const std::string_view tag = text.substr(0, close);
        if (tag == "<b") {
            ++bold;
        } else if (tag == "</b" && bold > 0) {
            --bold;
        } else if (tag == "</color" && !colors.empty()) {
            colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(ColorTag) ? TagColor(tag.substr(ColorTag.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            // An unknown tag, or a closing one with nothing open, changes no state and stays
            // visible as text.
            return 0;
        }
        return close + 1;
    }
};

std::vector<Character> Shape(std::string_view text, const TextStyle& style, std::u32string& missing) {
    std::vector<Character> characters;
    Markup markup;
    for (size_t at = 0; at < text.size();) {
        if (const size_t tag = style.richText && text[at] == '<' ? markup.Read(text.substr(at)) : 0) {
            at += tag;
            continue;
        }
        UChar32 code = 0;
        // Moves `at` past the whole character; malformed bytes come out as U+FFFD.
        U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), at, text.size(), code);
        if (code == '\t') code = ' ';
        // Drops the other control characters, so a carriage return before a line feed leaves a
        // single line break.
        if (code < ' ' && code != '\n') continue;

        // A line break borrows the glyph of a space, so it is not reported as missing; being
        // blank, it is never placed.
        Character next{char32_t(code), fonts::Find(code == '\n' ? ' ' : code, style.bold || markup.bold > 0), {}};
        if (next.glyph.index == 0 && missing.find(next.code) == missing.npos) missing += next.code;
        if (!markup.colors.empty()) next.color = markup.colors.back();
        // Tracking is folded into the kerning, so the later steps handle both as one. The first
        // character has neither.
        if (!characters.empty()) next.kerning = fonts::Kerning(characters.back().glyph, next.glyph) + style.tracking;
        characters.push_back(next);
    }
    return characters;
}

void MarkBreaks(std::vector<Character>& characters) {
    // Loading the rules is done once; later calls only give the iterator a new text.
    static const std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance("ja@lb=strict", status));
        if (U_FAILURE(status)) throw std::runtime_error("The line breaking rules cannot be loaded");
        return made;
    }();
    icu::UnicodeString text;
    for (const Character& character : characters) text.append(UChar32(character.code));
    breaks->setText(text);

    int offset = 0;
    char32_t previous = 0;
    for (Character& character : characters) {
        // Korean has spaces, and reads better when its words stay whole.
        character.mayStartLine = breaks->isBoundary(offset) && !(IsHangul(previous) && IsHangul(character.code));
        // The iterator counts UTF-16 units, and a character above U+FFFF takes two, so the offset
        // can run ahead of the character's index.
        offset += U16_LENGTH(character.code);
        previous = character.code;
    }
}

/// In font sizes. Blanks at the end take no room, so that wrapped lines align.
float Width(Line line) {
    while (!line.empty() && IsBlank(line.back().code)) line = line.first(line.size() - 1);
    // Cancels the first character's kerning, which refers to the line before. Advances 0.6 and 0.7
    // with kernings -0.05 and -0.1 give 0.05 + 0.55 + 0.6 = 1.2.
    float width = line.empty() ? 0 : -line.front().kerning;
    for (const Character& character : line) width += character.kerning + character.glyph.advance;
    return width;
}

struct Paragraphs {
    std::vector<Line> lines;
    float width = 0;  ///< in font sizes
    bool splitsWord = false;
};

// Greedy: a line takes characters until one passes the limit, then goes back to the last allowed
// break. With a limit of 3 and advances of 1, "ab cd" passes it at c and becomes "ab " and "cd",
// while "abcd" has no break and is split before d. There is always at least one line, even for an
// empty text.
Paragraphs BreakLines(Line text, float limit) {
    Paragraphs result;
    size_t start = 0, lastBreak = 0;
    float pen = 0;
    const auto endLine = [&](size_t end) {
        result.lines.push_back(text.subspan(start, end - start));
        result.width = std::max(result.width, Width(result.lines.back()));
        start = lastBreak = end;
        pen = 0;
    };
    for (size_t at = 0; at < text.size();) {
        const Character& character = text[at];
        if (character.mayStartLine) lastBreak = at;
        pen += (at > start ? character.kerning : 0) + character.glyph.advance;
        if (character.code == '\n') {
            // The line break belongs to the line it ends, so a text that ends in one gets an empty
            // last line.
            endLine(++at);
        } else if (pen > limit && at > start && !IsBlank(character.code)) {
            if (lastBreak > start)
                at = lastBreak;
            else
                result.splitsWord = true;
            endLine(at);
        } else {
            ++at;
        }
    }
    endLine(text.size());
    return result;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.fontSize = style.fontSize;
    // Written this way round so that NaN is turned away too.
    if (!(style.fontSize > 0)) return layout;
    std::vector<Character> characters = Shape(text, style, layout.missing);
    const bool wraps = style.wrap && box.x > 0;
    if (wraps) MarkBreaks(characters);

    const float pitch = fonts::LineHeight * style.lineSpacing;
    Paragraphs broken;
    // From 22 with a minimum of 20, the sizes tried are 22, 20.9 and 20. The last is kept even if
    // the text still does not fit.
    for (;; layout.fontSize = std::max(style.minFontSize, layout.fontSize * ShrinkStep)) {
        broken = BreakLines(characters, wraps ? (box.x + Slack) / layout.fontSize : INFINITY);
        layout.size = Vec2(broken.width, fonts::LineHeight + pitch * float(broken.lines.size() - 1)) * layout.fontSize;
        // Breaking already allowed one Slack, so the width check allows two; otherwise rounding
        // could reject a line that was just accepted.
        const bool fits = !broken.splitsWord && (box.x <= 0 || layout.size.x <= box.x + 2 * Slack) &&
                          (box.y <= 0 || layout.size.y <= box.y + Slack);
        if (fits || style.minFontSize <= 0 || layout.fontSize <= style.minFontSize) break;
    }

    const Vec2 side = AnchorPoint(style.alignment);
    // With a box height of 0 this aligns the text about the line y = 0. At the top with size 20,
    // the first baseline is at 18.4.
    float baseline = (box.y - layout.size.y) * side.y + fonts::Ascent * layout.fontSize;
    for (const Line line : broken.lines) {
        float pen = (box.x - Width(line) * layout.fontSize) * side.x;
        for (const Character& character : line) {
            // Skips the kerning of a line's first character, as Width does, so the pen ends where
            // the measure says.
            if (&character != line.data()) pen += character.kerning * layout.fontSize;
            if (!IsBlank(character.code)) layout.glyphs.push_back({character.glyph, {pen, baseline}, character.color});
            pen += character.glyph.advance * layout.fontSize;
        }
        baseline += pitch * layout.fontSize;
    }
    layout.lineCount = int(broken.lines.size());
    layout.splitsWord = broken.splitsWord;
    return layout;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    Markup markup;
    for (size_t at = 0; at < text.size();) {
        const size_t tag = text[at] == '<' ? markup.Read(text.substr(at)) : 0;
        // Copying single bytes keeps UTF-8 intact, as '<' never occurs inside a longer character.
        // Tags that Read refuses stay in the text, just as a rich text shows them.
        if (tag == 0) plain += text[at];
        at += std::max<size_t>(tag, 1);
    }
    return plain;
}

}  // namespace talvoran
