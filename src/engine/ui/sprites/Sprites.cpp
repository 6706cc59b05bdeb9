/*
 * Paints the sprite kinds into their own size, and for text reconciles two widths: the one it
 * wraps in and the one its letters take. Layout is the source of both size and glyphs, so
 * measuring and painting agree.
 */
#include "engine/ui/sprites/Sprites.h"

namespace talvoran {

void Sprite::Paint(const Brush& brush) { brush.Picture(size, picture.get(), border); }

void SpriteBar::Paint(const Brush& brush) {
    const float share = Clamp01(value);
    // The picture is cut by the same share as the rectangle, so it is not squeezed: 0.25 of a 200
    // wide bar paints its left quarter, 50 wide.
    brush.Rectangle({0, 0, size.x * share, size.y}, picture.get(), {0, 0, share, 1});
}

void SpriteButton::Paint(const Brush& brush) {
    brush.Picture(size, (pressed && pressedPicture ? pressedPicture : picture).get(), border);
}

void SpriteText::Paint(const Brush& brush) {
    const TextLayout& set = Layout();
    // The layout is aligned within the wrapping width, and the element is only as large as its letters.
    const Vec2 shift = (set.size - Vec2(wrapWidth, 0)) * AnchorPoint(alignment);
    Brush{brush.painter, brush.toScreen * Transform2D{shift}, brush.color}.Letters(
        set, {outlineColor, set.fontSize * OutlineShare});
}

Rect SpriteText::Box() const {
    const Vec2 size = Size();
    if (wrapWidth <= 0) return RectBetween({}, size);
    // Letters 120 wide, centred in a wrapping width of 200, give -40: the box then sticks out 40
    // on either side.
    const float left = (size.x - wrapWidth) * AnchorPoint(alignment).x;
    return {left, 0, wrapWidth, size.y};
}

const TextLayout& SpriteText::Layout() const {
    return layout.Get(text, {.fontSize = BaseFontSize * textScale, .bold = bold, .alignment = alignment},
                      {wrapWidth, 0});
}

}  // namespace talvoran
