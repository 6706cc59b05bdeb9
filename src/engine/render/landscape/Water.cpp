#include "engine/render/landscape/Water.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

/// A disc of radius 1 whose rings lie ever closer toward the middle, where the camera is. Its pictures run against x
/// and z, from 0 at one edge to 1 at the other, as they do on a plane.
const Asset<Mesh>& Disc() {
    static const auto disc = [] {
        constexpr int spokes = 41, rings = 26;
        std::vector<Vertex> vertices;
        for (int ring = 0; ring < rings; ++ring)
            for (int spoke = 0; spoke < spokes; ++spoke) {
                const float radius = ring == 0 ? 0 : std::pow(0.76f, static_cast<float>(rings - 1 - ring));
                const float angle = 2 * Pi * (spoke % (spokes - 1)) / (spokes - 1);
                const Vec3 point = Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
                vertices.push_back({.position = point, .uv = Vec2(0.5f) - Vec2(point.x, point.z) / 2.0f});
            }
        return std::make_shared<Mesh>(std::move(vertices), GridIndices(spokes, rings));
    }();
    return disc;
}

}  // namespace

void Water::Draw(DrawList& list) {
    const Pose placed = Owner().WorldPose();
    const float radius = std::max(placed.scale.x, 1.0f);
    look = *SharedMaterial();
    look.shading = Shading::Water;
    look.main.scale = 1.0f / area.Size();
    look.main.offset = -area.Min() / area.Size();
    look.SetVector("_Params", {look.GetFloat("_Shininess", 0.5f), rippleHeight,
                               1 / Graphics::ByQuality(4000.0f, 6000.0f, 9000.0f), 1 / radius});
    list.Add(Disc(), look, Pose{placed.position, {}, Vec3(radius, 1, radius)}, color);
}

void Water::Describe(Type<Water>& type) { type.Base<Renderer>().Field<&Water::area>().Field<&Water::rippleHeight>(); }
TALVORAN_COMPONENT(Water);

}  // namespace talvoran
