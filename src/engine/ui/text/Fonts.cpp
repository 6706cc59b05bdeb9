/*
 * Finds installed faces through fontconfig and reads glyphs, advances, kerning and bitmaps from
 * them through FreeType. One Library, made on first use by Installed, holds the faces and the
 * glyphs found so far. Find yields a Glyph whose face number and index are what Kerning and
 * Rasterize later use to get back to the same face. Measures are fractions of the font size, so a
 * layout can scale them freely; only Rasterize works in pixels.
 */
#include "engine/ui/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/system/Workers.h"

namespace talvoran::fonts {
namespace {

// A unique_ptr that calls the given C function to release what it holds; the deleter has no state,
// and a null pointer is not released.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

constexpr std::array Families = {"Arimo", "Noto Sans CJK JP"};

/// The faces: the interface's own from the start, the others on first use. Face 2n is the regular weight of family n
/// and face 2n + 1 its bold.
/// It only caches what is installed, so every run in a process shares it.
class Library {
public:
    Library() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
        freeType.reset(library);
        // Every text needs the interface's own faces; the others wait until a character needs them.
        Face(0);
        Face(1);
    }

    FT_Library FreeType() const { return freeType.get(); }

    /// Null when the family is not installed.
    FT_Face Face(int id) {
        // The optional tells "not tried yet" from "tried, and null", so a family that is not
        // installed is searched for once. Id 3 is family 1 in bold.
        if (!faces[id]) faces[id].emplace(Open(Families[id / 2], id % 2 == 1));
        return faces[id]->get();
    }

    Glyph Find(char32_t character, bool bold) {
        auto& known = glyphs[bold];
        if (const auto found = known.find(character); found != known.end()) return found->second;
        if (!Face(bold)) throw std::runtime_error("The font Arimo is not installed");

        Glyph glyph{.face = bold};
        // Steps of 2 keep the weight: bold tries faces 1 and 3, regular 0 and 2. When none has the
        // character, the glyph stays at index 0 of the first face, which is the face's sign for a
        // missing glyph, and is cached like the rest.
        for (int id = bold; id < int(faces.size()) && glyph.index == 0; id += 2) {
            const FT_UInt index = Face(id) ? FT_Get_Char_Index(Face(id), character) : 0;
            if (index != 0) glyph = {.face = std::uint8_t(id), .index = index};
        }
        FT_Fixed advance = 0;
        // Without scaling the advance comes in font units, so 1024 of 2048 units per em becomes
        // 0.5.
        FT_Get_Advance(Face(glyph.face), glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = float(advance) / Face(glyph.face)->units_per_EM;
        return known[character] = glyph;
    }

private:
    using Pattern = Owned<FcPattern, FcPatternDestroy>;

    FT_Face Open(const char* family, bool bold) {
        const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString,
                                            bold ? "Bold" : "Regular", nullptr));
        const Owned<FcObjectSet, FcObjectSetDestroy> properties(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
        const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), properties.get()));
        if (!found || found->nfont == 0) return nullptr;

        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        // A font file can hold several faces, and this index says which one is meant; it stays 0
        // if the pattern has none.
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
        // The path belongs to the pattern in `found`, which has to live until the face is opened.
        if (FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        return FT_New_Face(FreeType(), reinterpret_cast<const char*>(file), index, &face) == 0 ? face : nullptr;
    }

    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    // Must stay declared before the faces. Members are destroyed in reverse order, and closing
    // FreeType frees its faces too, so the faces have to be released first.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    std::array<std::optional<Owned<FT_FaceRec, FT_Done_Face>>, Families.size() * 2> faces;
    std::array<std::unordered_map<char32_t, Glyph>, 2> glyphs;
};

Library& Installed() {
    // The language makes this initialization happen once across threads: a text drawn while the
    // worker is still loading waits here. If the constructor throws, the next call tries again.
    static Library library;
    return library;
}

void Widen(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Installed().FreeType(), &stroker) != 0) return;
    // FreeType takes the radius in 64ths of a pixel, so 1.5 becomes 96.
    FT_Stroker_Set(stroker, FT_Fixed(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only and replaces the shape, destroying the old one. If it fails, the
    // glyph stays as it was and is drawn without the widening.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

void ReadAhead() {
    static const std::future<void> read = Workers::Run([] { Installed(); });
}

Glyph Find(char32_t character, bool bold) { return Installed().Find(character, bold); }

float Kerning(const Glyph& left, const Glyph& right) {
    // Glyph indices mean something only within their own face, so pairs across faces get no
    // kerning.
    if (left.face != right.face) return 0;
    const FT_Face face = Installed().Face(left.face);
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return float(kerning.x) / face->units_per_EM;
}

Bitmap Rasterize(const Glyph& glyph, int pixelSize, float grow) {
    const FT_Face face = Installed().Face(glyph.face);
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (grow > 0) Widen(shape, grow);
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only now, because Widen and the conversion to a bitmap each may replace the
    // pointer. After a failed conversion it still holds the outline and releases that.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    if (!rendered) return {};

    const auto& source = *reinterpret_cast<FT_BitmapGlyph>(shape);
    Bitmap bitmap{source.left, source.top, int(source.bitmap.width), int(source.bitmap.rows), {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows in the source may be padded, so they are copied one by one into a buffer without
        // gaps.
        const std::uint8_t* start = source.bitmap.buffer + row * source.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace talvoran::fonts
