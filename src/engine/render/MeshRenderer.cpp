/*
 * Puts a mesh into a camera's draw list at the pose its object is drawn with, and may add a flat
 * shadow. Draw first drops what would be too small to see, then tests the mesh against the view.
 * DrawShadow makes no second mesh: it adds the same one again with a matrix that presses it onto
 * the ground.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/scene/Type.h"

namespace talvoran {

void MeshRenderer::Created() {
    if (atPivot && mesh) Owner().SetLocalPosition(mesh->pivot);
}

Bounds MeshRenderer::WorldBounds() const { return (mesh ? mesh->LocalBounds() : Bounds()).Placed(Owner().DrawnPose()); }

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh) return;
    const View& view = list.view;
    const Pose pose = Owner().DrawnPose();
    const Bounds bounds = mesh->LocalBounds().Placed(pose);
    const float distance = view.orthographic ? 1 : bounds.DistanceTo(view.eye);
    constexpr float smallestRadius = 0.4f;  // pixels
    // Multiplying by the distance spares a division that could meet zero. With extents 1 m long
    // and a focal length of 1000, the mesh and its shadow are dropped beyond 2500 m.
    if (Length(bounds.extents) * view.focalLength < smallestRadius * distance) return;
    if (view.frustum.Touches(bounds)) list.Add(mesh, *SharedMaterial(), pose, color, order);
    // Stands outside the frustum test, as a shadow can fall into view while its caster is out of
    // it.
    if (castShadow) DrawShadow(list);
}

void MeshRenderer::DrawShadow(DrawList& list) const {
    static const Material shadow{.shading = Shading::Shadow, .color = {0.02f, 0.04f, 0.1f}, .doubleSided = true};
    constexpr float highestCaster = 400;  // metres; the shadow fades away up to here

    const Ref<Light> sun = Light::Sun();
    const Vec3 toSun = list.view.toSun;
    if (!sun || sun->shadows == ShadowMode::Disabled || Graphics::settings->shadows == ShadowMode::Disabled ||
        toSun.y < 0.1f)
        return;

    // The mesh is pressed flat, along the light, onto the plane that touches the ground where its shadow falls.
    const Pose pose = Owner().DrawnPose();
    const Ref<Terrain> terrain = Terrain::Active();
    Vec3 spot = pose.position, normal = Axis::Up;
    // The spot depends on the ground's height and that height on the spot, so each round corrects
    // the last.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float ground = terrain ? std::max(terrain->HeightAt(spot), sun->shadowFloor) : sun->shadowFloor;
        spot = pose.position - toSun * ((pose.position.y - ground) / toSun.y);
    }
    if (terrain && spot.y > sun->shadowFloor + 0.01f) normal = terrain->NormalAt(spot);
    const float strength = sun->shadowStrength * (1 - (pose.position.y - spot.y) / highestCaster);
    const float radius = 3 * Length(WorldBounds().extents);
    if (strength <= 0 || spot.y > pose.position.y + radius || Dot(normal, toSun) < 0.1f ||
        !list.view.frustum.Touches(spot, radius))
        return;

    spot += normal * (0.002f * Distance(spot, list.view.eye));
    const Vec4 plane(normal, -Dot(normal, spot));
    // Moves each point along the light by its height over the plane, so points already on the
    // plane stay put.
    const Mat4 flatten = Mat4(1) - glm::outerProduct(Vec4(toSun / Dot(normal, toSun), 0), plane);
    list.Add(mesh, shadow, flatten * ToMatrix(pose), Color().WithAlpha(strength));
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field<&MeshRenderer::mesh>()
        .Field<&MeshRenderer::atPivot>()
        .Field<&MeshRenderer::castShadow>();
}
TALVORAN_COMPONENT(MeshRenderer);

}  // namespace talvoran
