/*
 * Draws the sky as a dome whose vertices say how far to blend into the fog's colour and how much
 * sunlight to add, so neither fog nor sun colour needs a new mesh. Draw picks the graded dome,
 * rebuilt when its colours, glow or sun direction change, or a veil of plain fog. DrawSun then
 * adds the sun behind everything and, if nothing blocks it, the lens flare over everything.
 */
#include "engine/render/landscape/Sky.h"

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/TextureStorage.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

/// A spot of the lens flare, on the line from the sun (0) through the middle of the picture (1).
struct Ghost {
    float along;
    float radius;  ///< as a fraction of its distance
    Color color;
};
// Beyond 1 a ghost lies across the middle from the sun: at 1.5 it is half as far out on the other
// side.
constexpr Ghost ghosts[] = {{0.4f, 0.035f, {1, 0.8f, 0.5f, 0.22f}},
                            {0.7f, 0.07f, {0.6f, 1, 0.7f, 0.12f}},
                            {1.25f, 0.03f, {1, 0.7f, 0.4f, 0.25f}},
                            {1.5f, 0.11f, {0.5f, 0.6f, 1, 0.16f}},
                            {1.85f, 0.06f, {1, 0.5f, 0.7f, 0.15f}}};

// With alpha multiplied in and then set to 0, a quad covers nothing and only adds light: {1, 0.8,
// 0.5, 0.22} becomes {0.22, 0.176, 0.11, 0}.
Rgba8 AddedLight(Color color) { return Pack(color * Color{color.a, color.a, color.a, 0}); }

/// Whether the fog is drawn in to a far plane nearer than where it would end, so that the world stops in fog and the
/// sky behind it is the fog too, as inside a cloud.
bool ShutInByFog(const View& view) {
    // The second part of the range is 1 / depth, so a start of 100 and 0.005 end at 300. It is 0
    // without fog, which must be ruled out first, or the end would be infinite and the sky all
    // fog.
    return view.fogRange.y > 0 && view.fogRange.x + 1 / view.fogRange.y >= view.farClip - 0.01f;
}

}  // namespace

Asset<Mesh> Sky::BuildDome(Vec3 toSun, bool veiled) const {
    constexpr float elevations[] = {-90, -20, 0, 1.5f, 3, 5, 8, 11, 15, 20, 26, 32, 38, 44, 50, 58, 66, 78, 90};
    constexpr int spokes = 41;
    std::vector<Vertex> vertices;
    for (const float elevation : elevations)
        for (int spoke = 0; spoke < spokes; ++spoke) {
            // The last spoke repeats the first one's direction exactly, which closes the ring
            // without a seam.
            const Vec3 direction = Euler(-elevation, 360.0f * (spoke % (spokes - 1)) / (spokes - 1), 0) * Axis::Forward;
            // From the horizon down this is 1, which leaves the fog's colour alone and, through
            // the factor below, no glow. At 5 degrees up it is about 0.46.
            const float haze = std::exp(-std::max(elevation, 0.0f) / 6.5f);
            const float nearSun = std::pow(Clamp01(Dot(direction, toSun)), 9.0f) * (1 - haze);
            const float height = InverseLerp(8, 65, elevation);
            vertices.push_back(
                {.position = direction,
                 .color = Pack(Lerp(middle, zenith, height * (2 - height))),
                 .uv = veiled ? Vec2(1, 0) : Vec2(Lerp(haze, 1, nearSun * glow), nearSun * nearSun * glow * 0.3f)});
        }
    return std::make_shared<Mesh>(std::move(vertices), GridIndices(spokes, std::size(elevations)));
}

void Sky::Draw(DrawList& list) {
    static const Material look{.shading = Shading::Sky, .doubleSided = true};
    const View& view = list.view;
    if (view.orthographic) return;
    const bool veiled = ShutInByFog(view);
    const std::tuple wanted(zenith, middle, glow, view.toSun);
    // The veil depends on neither colours nor sun, so it is built once and kept.
    if (veiled && !veil) veil = BuildDome(view.toSun, true);
    // The exchange must come first: if the missing dome were tested before it, the look would go
    // unrecorded and the dome would be built again next time.
    if (!veiled && (std::exchange(domeLook, wanted) != wanted || !dome)) dome = BuildDome(view.toSun, false);
    const Pose placed = Owner().WorldPose();
    // The object's rotation is left out, because the glow is laid towards the sun's direction in
    // the world.
    list.Add(veiled ? veil : dome, look, Pose{placed.position, {}, Vec3(std::max(placed.scale.x, 1.0f))}, color);
    DrawSun(list);
}

void Sky::DrawSun(DrawList& list) const {
    const View& view = list.view;
    const Ref<Light> sun = Light::Sun();
    const float facing = Dot(view.toSun, view.forward);
    // Beyond about 78 degrees from the view's middle nothing is drawn, which also keeps the
    // division by facing below well away from 0.
    if (!sun || sunSize <= 0 || facing < 0.2f) return;

    const auto spot = [&](Vec3 direction, float distance, float radius, Color light) {
        list.AddQuad(view.eye + direction * distance, view.right * (radius * distance), view.up * (radius * distance),
                     AddedLight(light));
    };
    // Kept short of the far plane. Since spot scales the radius by the distance, the sun looks
    // equally large at any.
    const float far = std::min(view.farClip * 0.9f, 40000.0f), radius = sunSize * DegToRad;
    list.BeginQuads(&SoftSpot(), view.eye, DrawList::behindAll);
    spot(view.toSun, far, radius * 2.6f, sun->color.WithAlpha(0.4f));
    // Added layers sum up, so where one gives 0.4 of the sun's colour, three give 1.2, and the
    // core turns solid.
    for (int layer = 0; layer < 3; ++layer) spot(view.toSun, far, radius * 0.75f, sun->color);

    const Ref<Terrain> terrain = Terrain::Active();
    if (!sun->flare || !view.frustum.Touches(view.eye + view.toSun * far, 0) ||
        (terrain && terrain->Hides(view.eye, view.eye + view.toSun * 6000.0f)))
        return;
    list.BeginQuads(&SoftSpot(), view.eye, DrawList::overAll);
    // Stretched to a depth of 1 along the view, as forward has, so all the ghosts share one plane
    // just beyond the near one.
    const Vec3 onLens = view.toSun / facing;
    for (const Ghost& ghost : ghosts)
        spot(onLens + (view.forward - onLens) * ghost.along, view.nearClip * 1.5f, ghost.radius,
             ghost.color.WithAlpha(ghost.color.a * InverseLerp(0.65f, 0.9f, facing)));
}

void Sky::Describe(Type<Sky>& type) {
    type.Base<Renderer>().Field<&Sky::zenith>().Field<&Sky::middle>().Field<&Sky::sunSize>().Field<&Sky::glow>();
}
TALVORAN_COMPONENT(Sky);

}  // namespace talvoran
