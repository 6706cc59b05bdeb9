#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/ui/text/Fonts.h"

namespace talvoran {

class Texture;

/// The glyphs that have been drawn, as white shapes on a few shared pictures.
namespace GlyphAtlas {

struct Entry {
    std::shared_ptr<Texture> page;  ///< null for a glyph with no shape
    Rect rect;                      ///< pixels from the pen, y down
    Rect uv;
};

/// The size to draw from for a text of that many pixels. Large sizes come in steps, so that a text that grows
/// smoothly does not fill the atlas.
int SizeFor(float pixels);
/// `grow` widens the shape by that many pixels. The entry holds until the next frame.
const Entry& Find(const fonts::Glyph& glyph, int pixelSize, float grow);

}  // namespace GlyphAtlas
}  // namespace talvoran
