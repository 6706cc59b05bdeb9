/*
 * Turns a sprite into a single quad of the draw list. Draw leaves early if WorldBounds lies
 * outside the view; otherwise it works out the half sides and picture part, then opens the batch
 * that its quad goes into.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureStorage.h"
#include "engine/scene/Type.h"

namespace talvoran {

Bounds SpriteRenderer::WorldBounds() const {
    const Pose pose = Owner().DrawnPose();
    // The camera may turn it any way, so half its diagonal is taken along every axis: 3 by 4 at
    // scale 1 reaches 2.5.
    if (billboard) return {pose.position, Vec3(Length(size * Vec2(pose.scale)) / 2)};
    return Bounds{{}, {size / 2.0f, 0}}.Placed(pose);
}

void SpriteRenderer::Draw(DrawList& list) {
    const View& view = list.view;
    if (!view.frustum.Touches(WorldBounds())) return;
    const Pose pose = Owner().DrawnPose();
    Vec2 half = size * Vec2(pose.scale) / 2.0f;
    const float pixels =
        2 * std::abs(half.x) * view.focalLength / (view.orthographic ? 1 : Distance(pose.position, view.eye));
    // Both sides grow alike, which keeps the shape: 0.5 pixels with a minimum of 2 is enlarged 4
    // times. A width of zero would divide by zero.
    if (pixels > 0 && pixels < minPixels) half *= minPixels / pixels;

    const Material& look = *SharedMaterial();
    const Vec2 corner = part.Min() * look.main.scale + look.main.offset, span = part.Size() * look.main.scale;
    list.BeginQuads(look.main.texture ? look.main.texture.get() : &SoftSpot(), pose.position, order);
    list.AddQuad(pose.position, (billboard ? view.right : pose.rotation * Axis::Right) * half.x,
                 (billboard ? view.up : pose.rotation * Axis::Up) * half.y,
                 list.Shade(color * look.color, look.shading == Shading::Additive, look.fog ? pose.position : view.eye),
                 {corner.x, corner.y, span.x, span.y});
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>().Field<&SpriteRenderer::size>().Field<&SpriteRenderer::part>();
    type.Field<&SpriteRenderer::billboard>().Field<&SpriteRenderer::minPixels>();
}
TALVORAN_COMPONENT(SpriteRenderer);

}  // namespace talvoran
