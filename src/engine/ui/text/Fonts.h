#pragma once

#include <cstdint>
#include <vector>

namespace talvoran::fonts {

/// Line metrics of the interface typeface, as fractions of the font size.
constexpr float Ascent = 0.92f;
constexpr float LineHeight = 1.15f;

/// One shape of one of the installed faces.
struct Glyph {
    std::uint8_t face = 0;
    std::uint32_t index = 0;
    float advance = 0;  ///< fraction of the font size
};

/// A glyph's coverage, top row first. `left` and `top` lead from the pen on the baseline to its upper left corner.
struct Bitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

/// Reads the list of installed fonts and opens the interface's own on a worker, which takes a while, so that the
/// first text to be drawn need not wait for it.
void ReadAhead();
/// Arimo where it has the character, else Noto Sans CJK. Throws when Arimo is not installed.
Glyph Find(char32_t character, bool bold);
/// What to add between two neighbours, as a fraction of the font size.
float Kerning(const Glyph& left, const Glyph& right);
/// `grow` widens the shape on every side by that many pixels, for outlines.
Bitmap Rasterize(const Glyph& glyph, int pixelSize, float grow);

}  // namespace talvoran::fonts
