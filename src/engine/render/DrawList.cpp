/*
 * Gathers one camera's meshes and quads, then rearranges them into few drawing calls. A mesh
 * becomes an item and an instance, a run of quads an item and its corners, and each item names its
 * stretch of the instances or corners. Positions, distances and fog are worked out from `view` at
 * the moment of adding, so `view` must be set first. Sort rebuilds all three lists so that a
 * joined item's stretch has no gaps.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace talvoran {
namespace {

// Orders from behindAll to overAll give stages 9000 to 11000, well clear of the backdrop's 1 to 4.
// Sort tells the two kinds apart at half this value.
constexpr int seeThroughStage = 10000;

/// Small things go first and the wide backdrops last, so that each pixel is shaded about once.
int StageOf(Shading shading, int order) {
    switch (shading) {
        case Shading::Ground: return 1;
        case Shading::Water: return 2;
        case Shading::Sky: return 3;
        case Shading::Shadow: return 4;
        case Shading::Alpha:
        case Shading::Additive:
        case Shading::Glass: return seeThroughStage + order;
        default: return 0;
    }
}

}  // namespace

// The columns are the turned and scaled axes, then the position, which equals translation *
// rotation * scale. With no rotation and a scale of (2, 1, 1), the first column is (2, 0, 0, 0).
Mat4 ToMatrix(const Pose& pose) {
    return {Vec4(pose.rotation * Vec3(pose.scale.x, 0, 0), 0), Vec4(pose.rotation * Vec3(0, pose.scale.y, 0), 0),
            Vec4(pose.rotation * Vec3(0, 0, pose.scale.z), 0), Vec4(pose.position, 1)};
}

float View::Haze(const Vec3& point) const {
    // Without fog, fogRange.y is 0 and so is the result. The curve rises fast and flattens towards
    // 1: fog that starts at 500 m and is 1000 m deep hides 0.5 * 1.5 = 0.75 of a point 1000 m
    // away.
    const float depth = std::clamp((glm::distance(point, eye) - fogRange.x) * fogRange.y, 0.0f, 1.0f);
    return depth * (2 - depth);
}

float View::Reach() const { return fogRange.y > 0 ? std::min(farClip, fogRange.x + 1 / fogRange.y) : farClip; }

void DrawList::Add(std::shared_ptr<const Mesh> mesh, const Material& material, const Mat4& matrix, const Color& tint,
                   int order, Part part) {
    // Taking off the eye leaves small numbers near the camera, where floats are finest. The w of 0
    // keeps the matrix's last element as it was.
    Mat4 relative = matrix;
    relative[3] -= Vec4(view.eye, 0);
    // Measured to the middle of the mesh's bounds, since its origin may lie far from what shows.
    const float distance = glm::length(Vec3(relative * Vec4(mesh->LocalBounds().center, 1)));
    const Mat4 rows = glm::transpose(relative);
    const Color color = tint * material.color;
    instances.push_back({{rows[0], rows[1], rows[2]}, {color.r, color.g, color.b, color.a}});
    // A negative determinant, as from a scale of (-1, 1, 1), turns the triangles' winding round,
    // so such copies are marked and kept out of the others' calls.
    items.push_back({std::move(mesh), &material, nullptr, instances.size() - 1, 1, StageOf(material.shading, order),
                     distance, glm::determinant(glm::mat3(matrix)) < 0, part});
}

void DrawList::Add(std::shared_ptr<const Mesh> mesh, const Material& material, const Pose& pose, const Color& tint,
                   int order, Part part) {
    Add(std::move(mesh), material, ToMatrix(pose), tint, order, part);
}

void DrawList::BeginQuads(const Texture* texture, const Vec3& place, int order) {
    // Without perspective only the depth along the view decides what lies in front, not the offset
    // to the side.
    const float distance =
        view.orthographic ? glm::dot(place - view.eye, view.forward) : glm::distance(place, view.eye);
    // The count starts at 0 and AddCorner raises it; Sort drops a run that got no corners.
    items.push_back({nullptr, nullptr, texture, corners.size(), 0, seeThroughStage + order, distance});
}

void DrawList::AddCorner(const Vec3& position, const Vec2& uv, Rgba8 color) {
    // The corner goes to the item added last, so no mesh may be added between BeginQuads and its
    // corners. Callers count v from the bottom; it is stored from the top.
    corners.push_back({position - view.eye, {uv.x, 1 - uv.y}, color});
    ++items.back().count;
}

void DrawList::AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, Rgba8 color, const Rect& part) {
    AddCorner(center - right - up, {part.x, part.y}, color);
    AddCorner(center - right + up, {part.x, part.y + part.height}, color);
    AddCorner(center + right + up, {part.x + part.width, part.y + part.height}, color);
    AddCorner(center + right - up, {part.x + part.width, part.y}, color);
}

std::optional<Rect> DrawList::Covered() const {
    // Low starts above high, which still holds at the end if nothing lay ahead of the eye.
    Vec2 low(INFINITY), high(-INFINITY);
    // The corners of a thing, relative to the eye. One that lies wholly behind the eye is left out; one that reaches
    // round it covers the whole picture.
    bool roundTheEye = false;
    const auto take = [&](std::span<const Vec3> points) {
        std::array<Vec4, 8> clip;
        int ahead = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            clip[i] = view.projection * Vec4(points[i], 1);
            ahead += clip[i].w > 1e-3f;
        }
        if (ahead == 0) return;
        // Dividing by a w near or below 0 gives meaningless bounds, but Covered then returns none
        // before it reads them.
        roundTheEye = roundTheEye || ahead < static_cast<int>(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            low = glm::min(low, Vec2(clip[i]) / clip[i].w);
            high = glm::max(high, Vec2(clip[i]) / clip[i].w);
        }
    };
    for (const Item& item : items) {
        if (!item.mesh) {
            for (size_t corner = item.first; corner + 3 < item.first + item.count; corner += 4)
                take(std::array{corners[corner].position, corners[corner + 1].position, corners[corner + 2].position,
                                corners[corner + 3].position});
            if (roundTheEye) return {};
            continue;
        }
        const Bounds& bounds = item.mesh->LocalBounds();
        for (size_t copy = item.first; copy < item.first + item.count; ++copy) {
            const Instance& instance = instances[copy];
            std::array<Vec3, 8> box;
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of `corner` choose the sides: 5 is binary 101, so +x, -y and +z.
                const Vec4 local(bounds.center + bounds.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
                                                                       corner & 4 ? 1 : -1),
                                 1);
                box[corner] = {glm::dot(instance.rows[0], local), glm::dot(instance.rows[1], local),
                               glm::dot(instance.rows[2], local)};
            }
            take(box);
        }
        if (roundTheEye) return {};
    }
    // Nothing ahead gives a default Rect; no value at all would mean that the bounds are unknown.
    if (low.x > high.x) return Rect{};
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Rgba8 DrawList::Shade(const Color& color, float glow, const Vec3& place) const {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // With glow the fog's colour goes to black, so distant light fades rather than turning grey.
    // White with alpha 0.5, glow 1 and haze 0.75 gives 0.25 * 0.5 = 0.125 and a stored alpha of 0.
    const Vec3 rgb = glm::mix(Vec3(color.r, color.g, color.b), view.fogColor * (1 - glow), view.Haze(place)) * alpha;
    return Pack(Color{rgb.x, rgb.y, rgb.z, alpha * (1 - glow)});
}

void DrawList::Clear() {
    items.clear();
    instances.clear();
    corners.clear();
}

void DrawList::Sort() {
    // A distance that is not a number would break the ordering that the sort relies on.
    std::erase_if(items, [](const Item& item) { return item.count == 0 || !std::isfinite(item.distance); });
    // Equal keys keep the order in which they were added. Negated distances put far things first:
    // 20 m and 5 m become -20 and -5.
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        return std::pair(item.stage, item.stage > seeThroughStage / 2 ? -item.distance : item.distance);
    });

    // Solid copies of a mesh join its nearest one; see-through neighbours join where they are alike.
    std::vector<std::vector<Item>> groups;
    // One mesh can have several groups, for instance with different materials, hence a multimap.
    std::multimap<const Mesh*, size_t> solidGroups;
    // The colour may differ, as each instance carries its own tint. Quads have no material, so the
    // mesh is tested before the materials are compared.
    const auto alike = [](const Item& a, const Item& b) {
        return a.mesh == b.mesh && a.part == b.part && a.texture == b.texture && a.mirrored == b.mirrored &&
               (!a.mesh || a.material->DrawsLike(*b.material));
    };
    for (Item& item : items) {
        size_t group = groups.size();
        if (item.stage == 0) {
            for (auto [next, end] = solidGroups.equal_range(item.mesh.get()); next != end; ++next)
                if (alike(groups[next->second][0], item)) group = next->second;
            if (group == groups.size()) solidGroups.emplace(item.mesh.get(), group);
        } else if (!groups.empty() && alike(groups.back()[0], item)) {
            --group;
        }
        if (group == groups.size()) groups.emplace_back();
        groups[group].push_back(std::move(item));
    }

    const auto oldInstances = std::exchange(instances, {});
    const auto oldCorners = std::exchange(corners, {});
    items.clear();
    // The first item lends the group its stage and distance. Copies at instances 4 and 9 end up
    // side by side as one item with a count of 2.
    const auto join = [&](const std::vector<Item>& group, const auto& from, auto& to) {
        Item& joined = items.emplace_back(group[0]);
        joined.first = to.size();
        for (const Item& item : group)
            to.insert(to.end(), from.begin() + item.first, from.begin() + item.first + item.count);
        joined.count = to.size() - joined.first;
    };
    for (const std::vector<Item>& group : groups)
        group[0].mesh ? join(group, oldInstances, instances) : join(group, oldCorners, corners);
}

}  // namespace talvoran
