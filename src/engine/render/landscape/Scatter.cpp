/*
 * Furnishes the land round the eye in square plots, each rolled once from its cell and then kept.
 * Draw looks up or furnishes every plot in reach, drops those that are too far, out of view or
 * behind hills, and scales the remaining props by their distance. Kept plots do not follow later
 * changes to the kinds, the cover or the terrain. When too many have gathered, those no longer
 * visited are erased.
 */
#include "engine/render/landscape/Scatter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureStorage.h"
#include "engine/render/landscape/Cells.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

constexpr float plotSide = 250;    // metres
// Culling takes each prop to lie within this distance of its foot, so a larger one could vanish
// while part of it is still in view.
constexpr float tallestProp = 60;  // metres
constexpr size_t plotsKept = 1500;

}  // namespace

Scatter::Plot Scatter::Furnish(Cell cell) const {
    const Bitmap& densities = cover->GetStorage().Pixels();
    const Vec3 corner = terrain->Owner().Position();
    RandomStream dice = cell.Dice(0);
    Plot plot;
    Vec3 low(INFINITY), high(-INFINITY);
    // A density of 300 makes 18.75 tries for a plot's 62500 square metres, and the added roll lets
    // the fraction count in some plots only. A kind without a mesh makes no tries but still uses
    // up its roll.
    for (const Kind& kind : kinds)
        for (int tries = ToInt(kind.density * plotSide * plotSide / 1e6f + dice.Value()); kind.mesh && tries > 0;
             --tries) {
            const float across = dice.Value(), along = dice.Value();
            Vec3 place = cell.At(plotSide, across, along);
            const Vec3 fraction = (place - corner) / terrain->size;
            // Rounded down, not towards zero: -0.5 becomes -1 and is refused below, where a plain
            // cast would put it in column 0.
            const int x = FloorToInt(fraction.x * densities.width), z = FloorToInt(fraction.z * densities.height);
            if (x < 0 || z < 0 || x >= densities.width || z >= densities.height) continue;
            // A cover value of 0 refuses every try, and 128 lets about half through.
            if (dice.Range(0, 255) >= densities.At(x, z)[static_cast<int>(kind.channel)]) continue;
            // Sunk a little so that the foot does not hang clear on a slope. The sea is tested
            // afterwards, so land less than half a metre above it stays bare too.
            place.y = terrain->HeightAt(place) - 0.5f;
            if (place.y < terrain->seaLevel) continue;

            const float shade = dice.Range(0.85f, 1.1f), rank = dice.Value();
            // Braces fix the order of the rolls, the turn before the scale; as arguments in
            // parentheses they could be rolled in either order.
            const Pose pose{place, Euler(0, dice.Range(0.0f, 360.0f), 0), Vec3(kind.scale.Pick(dice))};
            // Squaring the rank favours short reaches, which thins the props out with distance: a
            // rank of 0.5 gives 0.4 + 0.6 * 0.25 = 0.55.
            plot.props.push_back(
                {kind.mesh, pose, {shade * dice.Range(0.92f, 1.1f), shade, shade}, Lerp(0.4f, 1, rank * rank)});
            low = glm::min(low, place - tallestProp);
            high = glm::max(high, place + tallestProp);
        }
    if (!plot.props.empty()) plot.bounds = Bounds::Between(low, high);
    return plot;
}

void Scatter::Draw(DrawList& list) {
    static const Material look{.shading = Shading::Matte};
    const View& view = list.view;
    if (!terrain || !cover || view.orthographic) return;
    // A small picture, such as an inset, cannot show them from as far.
    const float limit =
        std::min(reach * Graphics::ByQuality(0.45f, 0.75f, 1.0f) * Clamp01(view.focalLength / 300), view.Reach());

    VisitCells(view.eye, limit, plotSide, [&](Cell cell) {
        auto [entry, isNew] = plots.try_emplace(cell.Key());
        Plot& plot = entry->second;
        if (isNew) plot = Furnish(cell);
        // Stamped before any culling, so that plots behind the camera are kept for when it turns.
        plot.lastFrame = Time::FrameCount();
        if (plot.props.empty() || plot.bounds.DistanceTo(view.eye) > limit || !view.frustum.Touches(plot.bounds))
            return;
        // One line answers for the whole plot, so it aims 62.5 metres above the top of the box,
        // which errs towards drawing.
        if (view.occlusionCulling &&
            terrain->Hides(view.eye, plot.bounds.center + Axis::Up * (plot.bounds.extents.y + plotSide / 4)))
            return;
        for (const Prop& prop : plot.props) {
            const float growth =
                InverseLerp(limit * prop.reach, limit * prop.reach * 0.75f, Distance(prop.pose.position, view.eye));
            if (growth > 0.15f && view.frustum.Touches(prop.pose.position, tallestProp))
                list.Add(prop.mesh, look, Pose{prop.pose.position, prop.pose.rotation, prop.pose.scale * growth},
                         prop.tint * color);
        }
    });
    // Plots visited in the last frame stay as well, since another camera may be about to draw them
    // again in this one.
    if (plots.size() > plotsKept)
        std::erase_if(plots, [](const auto& entry) { return entry.second.lastFrame < Time::FrameCount() - 1; });
}

void Scatter::Kind::Describe(Type<Kind>& type) {
    type.Field<&Kind::mesh>().Field<&Kind::channel>().Field<&Kind::density>().Field<&Kind::scale>();
}

void Scatter::Describe(Type<Scatter>& type) {
    type.Base<Renderer>().Field<&Scatter::terrain>().Field<&Scatter::cover>();
    type.Field<&Scatter::kinds>().Field<&Scatter::reach>();
}
TALVORAN_COMPONENT(Scatter);

}  // namespace talvoran
