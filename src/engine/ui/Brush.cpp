#include "engine/ui/Brush.h"

#include "engine/render/Painter.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace talvoran {

void Brush::Rectangle(const Rect& rect, const Texture* picture, const Rect& uv) const {
    const auto corner = [&](Vec2 share) {
        return Painter::Vertex{toScreen.Apply(rect.Min() + rect.Size() * share), uv.Min() + uv.Size() * share, color};
    };
    painter.Quad(picture, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void Brush::Triangle(Vec2 a, Vec2 b, Vec2 c, const Texture* picture, const Rect& frame) const {
    const auto corner = [&](Vec2 point) {
        const Vec2 share = (point - frame.Min()) / frame.Size();
        return Painter::Vertex{toScreen.Apply(point), {share.x, 1 - share.y}, color};
    };
    const Painter::Vertex corners[] = {corner(a), corner(b), corner(c)};
    painter.Triangles(picture, corners);
}

void Brush::Letters(const TextLayout& layout, TextOutline outline) const {
    const float zoom = Length(toScreen.up);
    if (!(layout.fontSize * zoom >= 1)) return;
    const int pixelSize = GlyphAtlas::SizeFor(layout.fontSize * zoom);
    const float unitsPerTexel = layout.fontSize / float(pixelSize);

    Brush letter = *this;
    const auto draw = [&](const PlacedGlyph& placed, float grow) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Find(placed.glyph, pixelSize, grow);
        letter.toScreen.origin = toScreen.Apply(placed.pen);
        // A baseline on a whole pixel keeps upright text sharp.
        if (toScreen.right.y == 0) letter.toScreen.origin.y = std::round(letter.toScreen.origin.y);
        const Rect rect = RectBetween(entry.rect.Min() * unitsPerTexel, entry.rect.Max() * unitsPerTexel);
        if (entry.page) letter.Rectangle(rect, entry.page.get(), entry.uv);
    };

    letter.color = outline.color.WithAlpha(outline.color.a * color.a);
    if (outline.width > 0 && letter.color.a > 0)
        for (const PlacedGlyph& placed : layout.glyphs) draw(placed, outline.width / unitsPerTexel);
    for (const PlacedGlyph& placed : layout.glyphs) {
        letter.color = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        draw(placed, 0);
    }
}

}  // namespace talvoran
