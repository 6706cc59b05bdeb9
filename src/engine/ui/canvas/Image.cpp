#include "engine/ui/canvas/Image.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Canvas.h"

namespace talvoran {

// The picture is decoded on a worker while the rest of the scene loads, not when it is first drawn; but not under a
// group faded out, such as a loading screen waiting for its next load, which would hold it decoded until then.
void Image::Enabled() {
    if (!picture) return;
    for (const Object* object = &Owner(); object; object = object->Parent().Get())
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>(); group && group->IsEnabled() && group->alpha <= 0)
            return;
    picture->Prefetch();
}

// A scene replaced before its first frame, such as the boot in a quick start, leaves nothing decoded behind.
void Image::Disabled() {
    if (picture) picture->ForgetPrefetch();
}

void Image::Paint(const Brush& brush, const Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0 || !(fillAmount > 0)) return;
    const Rect frame = picture && keepAspect ? FitInside(rect, Vec2(picture->Width(), picture->Height())) : rect;
    if (fill >= Fill::Clockwise)
        PaintSector(brush, frame);
    else if (picture && part != Rect{0, 0, 1, 1})
        brush.Rectangle(frame, picture.get(), {part.x, 1 - part.y, part.width, -part.height});
    else if (picture)
        brush.Sliced(frame, *picture, border, pixelsPerUnit, FilledPart(frame));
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
        .Field<&Image::picture>()
        .Field<&Image::border>()
        .Field<&Image::pixelsPerUnit>()
        .Field<&Image::part>()
        .Field<&Image::keepAspect>()
        .Field<&Image::fill>()
        .Field<&Image::fillAmount>();
}
TALVORAN_COMPONENT(Image);

}  // namespace talvoran
