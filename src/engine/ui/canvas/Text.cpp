/*
 * Measures and paints a text through three cached layouts, one each for the shown rectangle, the
 * preferred width and the preferred height, so that measuring leaves the painted layout alone.
 * `LettersIn` and `Paint` share `LayoutIn` and thus agree.
 */
#include "engine/ui/canvas/Text.h"

#include "engine/scene/Type.h"

namespace talvoran {

float Text::PreferredWidth() const { return unwrapped.Get(text, *this, {}).size.x; }

float Text::PreferredHeight() const {
    TextStyle fullSize = *this;
    fullSize.minFontSize = 0;
    return wrapped.Get(text, fullSize, {UiRect::PlacementOf(Owner()).rect.width, 0}).size.y;
}

Rect Text::LettersIn(const Rect& rect) const {
    const Vec2 size = LayoutIn(rect).size;
    const Vec2 side = AnchorPoint(alignment);
    // Anchor points count y downwards and `rect` upwards, hence `1 - side.y`. Letters 20 high,
    // aligned to the top of a rectangle 100 high, start 80 above its bottom.
    const Vec2 min = rect.Min() + (rect.Size() - size) * Vec2(side.x, 1 - side.y);
    return RectBetween(min, min + size);
}

void Text::Paint(const Brush& brush, const Rect& rect) {
    const Ref<Outline> outline = Get<Outline>();
    const Brush pen{brush.painter, brush.toScreen * Transform2D::DownFrom({rect.x, rect.Max().y}), brush.color};
    pen.Letters(LayoutIn(rect),
                outline && outline->IsEnabled() ? TextOutline{outline->color, outline->width} : TextOutline{});
}

void Text::Describe(Type<Text>& type) {
    DescribeStyle(type.Base<Graphic>().Field<&Text::text>().Operation(
        "SetNumber", [](Text& self, int number) { self.text = std::to_string(number); }));
}
TALVORAN_COMPONENT(Text);

void Outline::Describe(Type<Outline>& type) { type.Field<&Outline::color>().Field<&Outline::width>(); }
TALVORAN_COMPONENT(Outline);

}  // namespace talvoran
