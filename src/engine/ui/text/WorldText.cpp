/*
 * Measures, draws and lists text that stands in the scene. Layouts are made in font sizes and
 * cached, so metres and pixels come in only afterwards: WorldBounds and SeenBy multiply by the
 * font size, while Draw picks a pixel size for the glyphs and scales the plane to match. Draw
 * sends the letters through PlanePainter, which turns flat triangles into quads of the draw list.
 * WorldTexts reports the texts that can be read, with the places where the main camera sees them.
 */
#include "engine/ui/text/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/scene/Type.h"
#include "engine/ui/Brush.h"
#include "engine/ui/ShownText.h"

namespace talvoran {
namespace {

/// Lays what is painted into a plane of the scene.
class PlanePainter final : public Painter {
public:
    PlanePainter(DrawList& list, const Pose& plane, int order) : list(list), plane(plane), order(order) {}

    /// The triangles come in pairs, as `Quad` makes them.
    void Triangles(const Texture* texture, std::span<const Vertex> vertices) override {
        // A batch is begun only when the texture changes, so runs of glyphs from one texture share
        // it.
        if (std::exchange(current, texture) != texture) list.BeginQuads(texture, plane.position, order);
        for (size_t quad = 0; quad + 6 <= vertices.size(); quad += 6) {
            // The list takes four corners for a quad. Vertices 3 and 4 are passed over, which is
            // right only while the second triangle shares two corners with the first.
            for (const size_t corner : {0, 1, 2, 5}) {
                const Vertex& vertex = vertices[quad + corner];
                list.AddCorner(plane.Apply({vertex.position, 0}), {vertex.uv.x, 1 - vertex.uv.y},
                               list.Shade(vertex.color, 0, plane.position));
            }
        }
    }
    // Clipping is ignored: what is painted into the plane is never cut off.
    void SetClip(std::optional<Rect>) override {}

private:
    DrawList& list;
    Pose plane;
    int order;
    const Texture* current = nullptr;
};

}  // namespace

const TextLayout& WorldText::Layout() const {
    // The layout's font size is 1, so the smallest size becomes a share of it: 0.25 metres against
    // a font size of 0.5 gives 0.5.
    const float shrinksTo = fontSize > 0 ? minFontSize / fontSize : 0;
    return layout.Get(text, {.fontSize = 1, .minFontSize = shrinksTo, .bold = bold, .alignment = alignment},
                      {BoxWidth(), 0});
}

Bounds WorldText::WorldBounds() const {
    const Vec2 size = Layout().size * fontSize;
    // The shift from the anchor to the middle of the text. An anchor point of (0, 0) gives half
    // the size; y is then negated, because layouts count downwards and the plane upwards.
    const Vec2 center = size * (Vec2(0.5f) - AnchorPoint(alignment));
    return Bounds{{center.x, -center.y, 0}, {size / 2.f, 0}}.Placed(Owner().DrawnPose());
}

void WorldText::Draw(DrawList& list) {
    const View& view = list.view;
    if (!view.frustum.Touches(WorldBounds())) return;
    Pose plane = Owner().DrawnPose();
    const float distance = view.orthographic ? 1 : Distance(plane.position, view.eye);
    // The height in pixels of one font size at this distance. An orthographic view does not shrink
    // things with distance, so it divides by 1.
    const float seen = std::abs(fontSize * plane.scale.y) * view.focalLength / distance;
    // The glyphs come from the next power of two, so that they hold still while the camera moves.
    const float pixels = std::exp2(Clamp(std::ceil(std::log2(seen)), 4.f, 7.f));
    // Text of no size at the very position of the eye gives 0 / 0, and no pixel size can be chosen
    // from that.
    if (std::isnan(pixels)) return;
    // Undoes the pixel size, so that the text keeps its metres. With a seen size of 40, pixels is
    // 64; at a font size of 0.5 a unit of the plane is then 1/128 metre, and 64 units make 0.5
    // again.
    plane.scale *= fontSize / pixels;

    PlanePainter painter(list, plane, order);
    const Vec2 origin(-BoxWidth() * AnchorPoint(alignment).x * pixels, 0);
    Brush{painter, Transform2D::Of(origin, 0, {pixels, -pixels}), color}.Letters(Layout(),
                                                                                 {outlineColor, OutlineShare});
}

Rect WorldText::SeenBy(const Camera& camera, float width) const {
    const Vec2 size(width * fontSize, Layout().size.y * fontSize);
    const Vec2 side = AnchorPoint(alignment);
    const Pose plane = Owner().DrawnPose();
    Vec2 low(INFINITY), high(-INFINITY);
    // All four corners are needed, since a turned text may have its extremes at any of them.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 local = (corner - side) * size * Vec2(1, -1);
        const Vec3 seen = camera.WorldToScreen(plane.Apply({local, 0}));
        if (seen.z <= 0) return {};
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    return RectBetween(low, high);
}

std::vector<ShownText> WorldTexts() {
    std::vector<ShownText> texts;
    for (const Renderer* renderer : Renderer::All()) {
        const auto* text = dynamic_cast<const WorldText*>(renderer);
        if (!text || text->color.a < ReadableAlpha || !text->IsVisible()) continue;
        const Ref<Camera> camera = Camera::Main();
        const Vec2 center = camera ? Vec2(camera->WorldToScreen(text->WorldBounds().center)) : Vec2();
        const TextLayout& layout = text->Layout();
        // The wrapping width in font sizes, 3 metres at a font size of 0.5 being 6; text that
        // never wraps uses its own width.
        const float boxWidth = text->wrapWidth > 0 ? text->wrapWidth / text->fontSize : layout.size.x;
        // Without a main camera the text is still listed, with a centre of zero and empty
        // rectangles.
        texts.push_back({PlainText(text->text), center, text->Owner(),
                         camera ? text->SeenBy(*camera, layout.size.x) : Rect{},
                         camera ? text->SeenBy(*camera, boxWidth) : Rect{}, layout.splitsWord, layout.missing});
    }
    return texts;
}

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<Renderer>()
        .Field<&WorldText::text>()
        .Field<&WorldText::fontSize>()
        .Field<&WorldText::wrapWidth>()
        .Field<&WorldText::minFontSize>()
        .Field<&WorldText::alignment>()
        .Field<&WorldText::bold>()
        .Field<&WorldText::outlineColor>();
}
TALVORAN_COMPONENT(WorldText);

}  // namespace talvoran
