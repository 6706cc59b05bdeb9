/*
 * Turns shapes, stretched pictures and laid-out text into coloured vertices for the Painter.
 * Points are given in the element's own coordinates and go through toScreen as they become
 * vertices. Picture flips the space and hands on to Sliced, which cuts the art into up to nine
 * parts; these, like the glyphs of Letters, end as calls of Rectangle.
 */
#include "engine/ui/Brush.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace talvoran {

void Brush::Rectangle(const Rect& rect, const Texture* picture, const Rect& uv) const {
    const auto corner = [&](Vec2 share) {
        return Painter::Vertex{toScreen.Apply(rect.Min() + rect.Size() * share), uv.Min() + uv.Size() * share, color};
    };
    painter.Quad(picture, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void Brush::Sliced(const Rect& rect, const Texture& picture, const Insets& border, float pixelsPerUnit,
                   std::optional<Rect> shown) const {
    const Vec2 pixels(picture.Width(), picture.Height());
    // y points up here, so the low corner takes the bottom border and the high one the top.
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // In a rectangle too small for them the corners shrink evenly, and so stay round.
    float unit = 1 / pixelsPerUnit;
    // With borders of 40 + 40 pixels at 2 pixels per unit the corners take 20 units each; in a
    // width of 20 the unit falls from 0.5 to 0.25, and they take 10 each.
    for (const int axis : {0, 1})
        if (border.Total()[axis] > 0) unit = std::min(unit, rect.Size()[axis] / border.Total()[axis]);

    const Vec2 cuts[] = {rect.Min(), rect.Min() + low * unit, rect.Max() - high * unit, rect.Max()};
    const Vec2 shares[] = {Vec2(0), low / pixels, Vec2(1) - high / pixels, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = RectBetween({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            const Rect part = Intersection(slice, shown.value_or(rect));
            // Passing over empty parts also keeps slice.Size() from being a zero divisor in uv.
            if (part.width <= 0 || part.height <= 0) continue;
            const auto uv = [&](Vec2 point) {
                const Vec2 along = (point - slice.Min()) / slice.Size();
                return Vec2(Lerp(shares[column].x, shares[column + 1].x, along.x),
                            1 - Lerp(shares[row].y, shares[row + 1].y, along.y));
            };
            // v falls as y rises, so this rectangle has a negative height, which puts the lower
            // edge of the picture's part at part.Min().
            Rectangle(part, &picture, RectBetween(uv(part.Min()), uv(part.Max())));
        }
    }
}

void Brush::Picture(Vec2 size, const Texture* picture, const Insets& border) const {
    if (!picture) return Rectangle(RectBetween({}, size));
    const Brush upward{painter, toScreen * Transform2D::DownFrom({0, size.y}), color};
    upward.Sliced(RectBetween({}, size), *picture, border, ArtPixelsPerUnit);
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
    // The atlas chooses the pixel size: a font size of 14 at zoom 2 asks for 28, and if the atlas
    // gives 32, a texel is 14 / 32 = 0.4375 units.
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
    // All rims come before the first letter, so that no rim covers a neighbouring letter.
    if (outline.width > 0 && letter.color.a > 0)
        for (const PlacedGlyph& placed : layout.glyphs) draw(placed, outline.width / unitsPerTexel);
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A glyph's own colour replaces the brush's, but still fades with its alpha.
        letter.color = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        draw(placed, 0);
    }
}

}  // namespace talvoran
