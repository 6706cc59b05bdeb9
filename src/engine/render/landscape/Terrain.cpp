#include "engine/render/landscape/Terrain.h"

#include <algorithm>
#include <bit>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"

namespace talvoran {
namespace {

PerRun<std::vector<Terrain*>> terrains;

/// Pixels, on a screen 720 high, by which a patch may stray before its quarters take over.
float Tolerance() { return Graphics::ByQuality(32.0f, 9.0f, 6.0f); }
float DetailReach() { return Graphics::ByQuality(900.0f, 1800.0f, 2600.0f); }
/// Metres within which the ground is sharpened further; Low goes without.
float NearDetailReach() { return Graphics::ByQuality(0.0f, 250.0f, 400.0f); }
/// Metres that a patch's skirts may hang below its box.
constexpr float skirtAllowance = 100;

/// The least depth along the view of any point of the box. The sharpening fades by depth, so a patch whose box lies
/// beyond its reach is drawn without that texture read, and looks the same.
float NearestDepth(const Bounds& bounds, const View& view) {
    return glm::dot(bounds.center - view.eye, view.forward) - glm::dot(bounds.extents, glm::abs(view.forward));
}

}  // namespace

Ref<Terrain> Terrain::Active() { return terrains->empty() ? nullptr : terrains->back(); }

void Terrain::Enabled() {
    Renderer::Enabled();
    terrains->push_back(this);
}

void Terrain::Disabled() {
    std::erase(*terrains, this);
    Renderer::Disabled();
}

float Terrain::HeightAt(Vec3 point) const {
    const Vec3 corner = Owner().Position(), fraction = (point - corner) / size;
    return corner.y + (heights ? heights->Sample(fraction.x, fraction.z) * size.y : 0);
}

Vec3 Terrain::NormalAt(Vec3 point) const {
    constexpr float step = 4;
    const auto drop = [&](Vec3 axis) { return HeightAt(point - axis * step) - HeightAt(point + axis * step); };
    return Normalized(Vec3(drop(Axis::Right), 2 * step, drop(Axis::Forward)));
}

bool Terrain::Hides(Vec3 from, Vec3 to) const {
    constexpr int probes = 32;
    for (int probe = 1; probe < probes; ++probe)
        if (const Vec3 point = Lerp(from, to, static_cast<float>(probe) / probes); HeightAt(point) > point.y)
            return true;
    return false;
}

Bounds Terrain::WorldBounds() const { return Bounds::Between(Owner().Position(), Owner().Position() + size); }

int Terrain::PatchCells() const { return std::min(16, heights->Side() - 1); }

Vec3 Terrain::Point(int column, int row) const {
    const float cells = static_cast<float>(heights->Side() - 1);
    return Vec3(column / cells, heights->At(column, row), row / cells) * size;
}

Terrain::Patch Terrain::Survey(int column, int row, int stride) const {
    const int span = PatchCells() * stride;
    const float sea = seaLevel - Owner().Position().y;
    const float cell = size.x / static_cast<float>(heights->Side() - 1);
    const auto point = [&](int x, int z) {
        return Vec3(static_cast<float>(x) * cell, std::max(heights->At(column + x, row + z) * size.y, sea),
                    static_cast<float>(z) * cell);
    };
    // How little a height moves a point of a triangle's plane: the cosine of its slope.
    const auto flatness = [&](Vec3 a, Vec3 b, Vec3 c) { return std::abs(Normalized(glm::cross(b - a, c - a)).y); };
    Patch patch{column, row, stride};
    float lowest = size.y, highest = 0;
    // Each level is compared with the next finer one, whose own error then adds to it in part. A vertex that the
    // coarser level leaves out lies off its edge by a height; the land strays from it by that height times the
    // cosine of the flatter of the two triangles beside that edge, so that a cliff, whose every outline the coarser
    // level still follows closely, is not counted as if it were flat land pulled up by the height of the cliff.
    const int step = std::max(stride / 2, 1);
    for (int z = 0; z <= span; z += step)
        for (int x = 0; x <= span; x += step) {
            const int across = x % stride, along = z % stride;
            const float height = heights->At(column + x, row + z) * size.y;
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
            if (across == 0 && along == 0) continue;
            const Vec3 a = point(x + across, z - along), b = point(x - across, z + along);
            // The third corners of the triangles on either side of the edge from a to b.
            const Vec3 one = across && along ? point(x - step, z - step)
                             : across        ? point(x - step, z + stride)
                                             : point(x + stride, z - step);
            const Vec3 other = across && along ? point(x + step, z + step)
                               : across        ? point(x + step, z - stride)
                                               : point(x - stride, z + step);
            const float coarse = (heights->At(column + x + across, row + z - along) +
                                  heights->At(column + x - across, row + z + along)) /
                                 2 * size.y;
            patch.error = std::max(patch.error, std::abs(std::max(height, sea) - std::max(coarse, sea)) *
                                                    std::max(flatness(a, b, one), flatness(a, b, other)));
        }
    for (int quarter = 0; stride > 1 && quarter < 4; ++quarter) {
        const Patch& finer =
            patch.quarters.emplace_back(Survey(column + quarter % 2 * span / 2, row + quarter / 2 * span / 2, step));
        patch.error = std::max(patch.error, finer.error);
        lowest = std::min(lowest, finer.bounds.Min().y);
        highest = std::max(highest, finer.bounds.Max().y);
    }
    const Vec3 first = Point(column, row), last = Point(column + span, row + span);
    patch.bounds = Bounds::Between({first.x, lowest, first.z}, {last.x, highest, last.z});
    return patch;
}

namespace {

/// A patch's triangles, and where its skirts and its land lie among their indices.
struct Laid {
    Mesh::Triangles triangles;
    std::array<DrawList::Part, 4> before, after;
    DrawList::Part land;
};

/// The patch of so many cells from that sample on, with a vertex every `stride` samples. `sea` is the height, from
/// the lowest sample, below which the water covers the land.
Laid Lay(const HeightField& heights, Vec3 size, float sea, int cells, int column, int row, int stride) {
    const int side = cells + 1;
    const float last = static_cast<float>(heights.Side() - 1);
    std::vector<Vertex> vertices;
    vertices.reserve(side * side + 4 * side);
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            const int sampleColumn = column + x * stride, sampleRow = row + z * stride;
            vertices.push_back(
                {Vec3(sampleColumn / last, heights.At(sampleColumn, sampleRow), sampleRow / last) * size});
        }

    // A skirt hangs from each edge, to fill the cracks beside patches of other levels. A coarser neighbour's edge
    // runs straight between every so many of this one's vertices, so the skirt reaches as far down as this edge
    // strays from any of those lines; a finer neighbour's own skirt fills the crack on its side.
    const auto height = [&](int column, int row) { return std::max(heights.At(column, row) * size.y, sea); };
    const int span = cells * stride;
    const auto dropOf = [&](int column, int row, int across, int along) {
        float drop = 0;
        for (int coarse = 2 * stride; coarse < heights.Side(); coarse *= 2)
            for (int cell = 0; cell <= span; cell += stride) {
                const int from = cell / coarse * coarse, to = from + coarse;
                const float line = Lerp(height(column + from * across, row + from * along),
                                        height(column + to * across, row + to * along),
                                        static_cast<float>(cell - from) / static_cast<float>(coarse));
                drop = std::max(drop, std::abs(height(column + cell * across, row + cell * along) - line));
            }
        return drop + 1;  // metres, so that rounding leaves no seam
    };
    const std::array drops{dropOf(column, row, 1, 0), dropOf(column + span, row, 0, 1),
                           dropOf(column, row + span, 1, 0), dropOf(column, row, 0, 1)};
    std::array<std::vector<std::uint32_t>, 4> skirts;
    std::uint32_t at = 0;
    for (int edge = 0; edge < 4; ++edge) {
        const int step = std::array{1, side, -1, -side}[edge];
        for (int cell = 0; cell <= cells; ++cell) {
            const std::uint32_t top = at + cell * step, hem = vertices.size();
            vertices.push_back({vertices[top].position - Axis::Up * drops[edge]});
            if (cell > 0) skirts[edge].insert(skirts[edge].end(), {hem - 1, top - step, top, hem - 1, top, hem});
        }
        at += cells * step;
    }

    // The skirts stand once before the land and once after it, so that the land and any skirts that it needs are one
    // run of indices, with one skirt too many at most.
    Laid laid;
    std::vector<std::uint32_t>& dry = laid.triangles.indices;
    dry.reserve(6 * cells * cells + 2 * 4 * 6 * cells);
    const auto add = [&](const std::vector<std::uint32_t>& piece) {
        const auto first = static_cast<std::uint32_t>(dry.size());
        for (auto triangle = piece.begin(); triangle != piece.end(); triangle += 3)
            if (std::any_of(triangle, triangle + 3,
                            [&](std::uint32_t corner) { return vertices[corner].position.y > sea; }))
                dry.insert(dry.end(), triangle, triangle + 3);
        return DrawList::Part{first, static_cast<std::uint32_t>(dry.size()) - first};
    };
    for (int edge = 0; edge < 4; ++edge) laid.before[edge] = add(skirts[edge]);
    laid.land = add(GridIndices(side, side));
    for (int edge = 0; edge < 4; ++edge) laid.after[edge] = add(skirts[edge]);
    dry.shrink_to_fit();
    laid.triangles.vertices = std::move(vertices);
    return laid;
}

}  // namespace

void Terrain::Build(Patch& patch) const {
    // The device takes the triangles once, and they are made again from the heights if another one wants them.
    const auto lay = [heights = heights, size = size, sea = seaLevel - Owner().Position().y, cells = PatchCells(),
                      column = patch.column, row = patch.row,
                      stride = patch.stride] { return Lay(*heights, size, sea, cells, column, row, stride); };
    Laid laid = lay();
    patch.before = laid.before;
    patch.land = laid.land;
    patch.after = laid.after;
    auto mesh = std::make_shared<Mesh>(std::move(laid.triangles), [lay] { return lay().triangles; });
    mesh->positionsOnly = true;
    patch.mesh = std::move(mesh);
}

DrawList::Part Terrain::Patch::With(unsigned skirts) const {
    // Skirts `before` from `first` on, and `after` up to `last`.
    DrawList::Part best = {0, ~0u};
    for (int first = 0; first <= 4; ++first)
        for (int last = 0; last <= 4; ++last) {
            const unsigned covered = (0xfu << first & 0xfu) | (0xfu >> (4 - last));
            if ((skirts & ~covered) != 0) continue;
            const std::uint32_t from = first < 4 ? before[first].first : land.first;
            const std::uint32_t to = last > 0 ? after[last - 1].first + after[last - 1].count : land.first + land.count;
            if (to - from < best.count) best = {from, to - from};
        }
    return best;
}

void Terrain::Dress() {
    nearLook = *SharedMaterial();
    nearLook.shading = Shading::Ground;
    nearLook.main.scale = 1.0f / Vec2(size.x, size.z);
    nearLook.Map("_Detail").scale = Vec2(1 / detailSize);
    const float near = NearDetailReach();
    nearLook.SetVector("_Params", {1 / DetailReach(), detailStrength, 1 / (1.2f * size.x), near > 0 ? 1 / near : 0});
    middleLook = nearLook;
    // A negative reach says that the land is sharpened nearer the eye, so that both programs are made at once.
    middleLook.SetVector("_Params", {1 / DetailReach(), detailStrength, 1 / (1.2f * size.x), near > 0 ? -1 / near : 0});
    farLook = nearLook;
    farLook.slots.clear();
}

void Terrain::Draw(DrawList& list) {
    if (!heights) return;
    if (std::exchange(surveyed, heights.get()) != heights.get())
        root = Survey(0, 0, (heights->Side() - 1) / PatchCells());
    Dress();
    shown.clear();
    shownKeys.clear();
    const int around = surround ? 1 : 0;
    for (int z = -around; z <= around; ++z)
        for (int x = -around; x <= around; ++x) {
            const Vec3 shift(x > 0 ? 2 * size.x : 0, 0, z > 0 ? 2 * size.z : 0);
            Choose(list.view, root, (z + 1) * 3 + x + 1, {Owner().Position() + shift, {}, {x ? -1 : 1, 1, z ? -1 : 1}});
        }

    // Beside a patch of its own level the edges meet exactly. Elsewhere, whether the neighbour is finer, coarser or
    // not drawn at all, a skirt fills the crack. A patch and its skirts are one drawing call.
    for (const Shown& each : shown) {
        const Patch& patch = *each.patch;
        const int span = PatchCells() * patch.stride;
        const int neighbours[4][2] = {{0, -span}, {span, 0}, {0, span}, {-span, 0}};
        unsigned skirts = 0;
        for (int edge = 0; edge < 4; ++edge)
            if (!shownKeys.contains(
                    Key(each.copy, patch.column + neighbours[edge][0], patch.row + neighbours[edge][1], patch.stride)))
                skirts |= 1u << edge;
        const DrawList::Part part = patch.With(skirts);
        if (part.count == 0) continue;
        const bool beyondSharpening =
            !list.view.orthographic &&
            NearestDepth(patch.bounds.Placed(each.pose), list.view) > NearDetailReach() + skirtAllowance;
        const Material& look = each.distance >= DetailReach() ? farLook : beyondSharpening ? middleLook : nearLook;
        list.Add(patch.mesh, look, each.pose, color, 0, part);
    }
}

std::uint64_t Terrain::Key(int copy, int column, int row, int stride) {
    // Columns and rows beyond the land, which no patch has, are told apart from those within it.
    const auto place = [](int value) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value) & 0xfffffu);
    };
    return static_cast<std::uint64_t>(copy) << 58 |
           static_cast<std::uint64_t>(std::countr_zero(unsigned(stride))) << 48 | place(column) << 24 | place(row);
}

void Terrain::Choose(const View& view, Patch& patch, int copy, const Pose& pose) {
    const Bounds bounds = patch.bounds.Placed(pose);
    const float distance = bounds.DistanceTo(view.eye);
    if (bounds.Max().y <= seaLevel || distance > std::min(view.Reach(), 1.2f * size.x) || !view.frustum.Touches(bounds))
        return;

    // Haze hides a coarse outline, but is itself worked out per vertex, so even flat land is split near the camera.
    const float pixelsPerMetre = view.focalLength / (view.orthographic ? 1 : std::max(distance, 1.0f));
    const float allowed = Tolerance() * Screen::Height() / 720 * (1 + view.Haze(view.eye + view.forward * distance));
    const bool tooCoarse = patch.error * pixelsPerMetre > allowed || bounds.extents.x > 2 * distance + 1000;
    if (tooCoarse && patch.stride > 1 << Clamp(skippedLevels, 0, 16)) {
        for (Patch& quarter : patch.quarters) Choose(view, quarter, copy, pose);
        return;
    }
    if (!patch.mesh) Build(patch);
    shown.push_back({&patch, copy, pose, distance});
    shownKeys.insert(Key(copy, patch.column, patch.row, patch.stride));
}

void Terrain::Describe(Type<Terrain>& type) {
    type.Base<Renderer>().Field<&Terrain::heights>().Field<&Terrain::size>().Field<&Terrain::seaLevel>();
    type.Field<&Terrain::surround>().Field<&Terrain::detailSize>();
    type.Field<&Terrain::detailStrength>().Field<&Terrain::skippedLevels>();
}
TALVORAN_COMPONENT(Terrain);

}  // namespace talvoran
