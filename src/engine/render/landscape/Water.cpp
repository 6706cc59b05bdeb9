#include "engine/render/landscape/Water.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

constexpr float horizon = 60000;  // metres

/// A disc of radius 1 whose rings lie ever closer toward the middle, where the camera is.
const Asset<Mesh>& Disc() {
    static const auto disc = [] {
        constexpr int spokes = 41, rings = 26;
        std::vector<Vertex> vertices;
        for (int ring = 0; ring < rings; ++ring)
            for (int spoke = 0; spoke < spokes; ++spoke) {
                const float radius = ring == 0 ? 0 : std::pow(0.76f, static_cast<float>(rings - 1 - ring));
                const float angle = 2 * Pi * (spoke % (spokes - 1)) / (spokes - 1);
                vertices.push_back({Vec3(std::sin(angle), 0, std::cos(angle)) * radius});
            }
        return std::make_shared<Mesh>(std::move(vertices), GridIndices(spokes, rings));
    }();
    return disc;
}

}  // namespace

void Water::Draw(DrawList& list) {
    const View& view = list.view;
    const float radius = std::min(view.Reach(), horizon);
    look = *SharedMaterial();
    look.shading = Shading::Water;
    look.main.scale = 1.0f / area.Size();
    look.main.offset = -area.Min() / area.Size();
    Material::Slot& ripples = look.Map("_BumpMap");
    ripples.scale = Vec2(1 / rippleSize);
    ripples.offset += glm::fract(drift * (Time::Now() / rippleSize));
    look.SetVector("_Params", {look.GetFloat("_Shininess", 0.5f), rippleHeight,
                               1 / Graphics::ByQuality(4000.0f, 6000.0f, 9000.0f), 1 / radius});
    list.Add(Disc(), look, Pose{{view.eye.x, Owner().Position().y, view.eye.z}, {}, Vec3(radius)}, color);
}

void Water::Describe(Type<Water>& type) {
    type.Base<Renderer>().Field("area", &Water::area).Field("rippleSize", &Water::rippleSize);
    type.Field("rippleHeight", &Water::rippleHeight).Field("drift", &Water::drift);
}
TALVORAN_COMPONENT(Water);

}  // namespace talvoran
