#include "engine/ui/canvas/Image.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace talvoran {

void Image::Paint(const Brush& brush, const Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0 || !(fillAmount > 0)) return;
    const Rect frame = picture && keepAspect ? FitInside(rect, Vec2(picture->Width(), picture->Height())) : rect;
    if (fill >= Fill::Clockwise)
        PaintSector(brush, frame);
    else if (picture)
        PaintSlices(brush, frame, FilledPart(frame));
    else
        brush.Rectangle(FilledPart(frame));
}

Rect Image::FilledPart(const Rect& rect) const {
    const int axis = fill == Fill::LeftToRight || fill == Fill::RightToLeft ? 0 : 1;
    const float hidden = rect.Size()[axis] * (1 - Clamp01(fillAmount));
    Vec2 min = rect.Min(), max = rect.Max();
    if (fill == Fill::LeftToRight || fill == Fill::BottomToTop)
        max[axis] -= hidden;
    else
        min[axis] += hidden;
    return RectBetween(min, max);
}

void Image::PaintSlices(const Brush& brush, const Rect& rect, const Rect& shown) const {
    const Vec2 pixels(picture->Width(), picture->Height());
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // In a rectangle too small for them the corners shrink evenly, and so stay round.
    float unit = 1 / pixelsPerUnit;
    for (const int axis : {0, 1})
        if (border.Total()[axis] > 0) unit = std::min(unit, rect.Size()[axis] / border.Total()[axis]);

    const Vec2 cuts[] = {rect.Min(), rect.Min() + low * unit, rect.Max() - high * unit, rect.Max()};
    const Vec2 shares[] = {Vec2(0), low / pixels, Vec2(1) - high / pixels, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = RectBetween({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            const Rect part = Intersection(slice, shown);
            if (part.width <= 0 || part.height <= 0) continue;
            const auto uv = [&](Vec2 point) {
                const Vec2 along = (point - slice.Min()) / slice.Size();
                return Vec2(Lerp(shares[column].x, shares[column + 1].x, along.x),
                            1 - Lerp(shares[row].y, shares[row + 1].y, along.y));
            };
            brush.Rectangle(part, picture.get(), RectBetween(uv(part.Min()), uv(part.Max())));
        }
    }
}

void Image::PaintSector(const Brush& brush, const Rect& rect) const {
    const auto onEdge = [&](float turns) {
        const Vec2 way(std::sin(turns * 2 * Pi) * (fill == Fill::Clockwise ? 1 : -1), std::cos(turns * 2 * Pi));
        return rect.Center() + way / std::max(std::abs(way.x), std::abs(way.y)) * rect.Size() / 2.f;
    };
    constexpr float Eighth = 0.125f;
    for (float from = 0; from < Clamp01(fillAmount); from += Eighth)
        brush.Triangle(rect.Center(), onEdge(from), onEdge(std::min(from + Eighth, fillAmount)), picture.get(), rect);
}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("picture", &Image::picture)
        .Field("border", &Image::border)
        .Field("pixelsPerUnit", &Image::pixelsPerUnit)
        .Field("keepAspect", &Image::keepAspect)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount);
}
TALVORAN_COMPONENT(Image);

}  // namespace talvoran
