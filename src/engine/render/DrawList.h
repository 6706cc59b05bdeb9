#pragma once

#include "engine/math/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace talvoran {

struct Material;
class Texture;

/// One copy of a mesh: the top three rows of its matrix, relative to the eye, and its tint.
struct Instance {
    Vec4 rows[3];
    Vec4 tint;
};

/// A corner of a billboard, a ribbon or an interface picture. Its colour has its alpha multiplied in, so an alpha
/// of 0 adds light. Four make a quad, in order around its edge.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Rgba8 color;
};

Mat4 ToMatrix(const Pose& pose);

/// A run of a mesh's indices; a count of 0 takes them all.
struct MeshPart {
    std::uint32_t first = 0, count = 0;
    bool operator==(const MeshPart&) const = default;
};

/// What one camera sees, and in what light.
struct View {
    Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Mat4 projection{1};  ///< from world directions about the eye to clip space
    Frustum frustum;
    bool orthographic = false;
    bool occlusionCulling = false;
    float nearClip = 1, farClip = 1000;
    /// Pixels of the view's own picture that one metre covers, at one metre or without perspective.
    float focalLength = 1;

    Vec3 toSun{0, 1, 0}, sunColor{0}, ambient{1}, fogColor{1};
    Vec2 fogRange{0};  ///< metres at which it starts, and 1 / its depth; the latter is 0 without fog

    /// How much of a point is hidden by fog, from 0 to 1.
    float Haze(const Vec3& point) const;
    /// The distance beyond which nothing shows.
    float Reach() const;
};

/// What renderers hand in for one camera. It sorts their work into as few drawing calls as it can: solid things
/// from near to far with equal meshes as instances, then the backdrop, then see-through things from far to near.
class DrawList {
public:
    using Part = MeshPart;

    struct Item {
        std::shared_ptr<const Mesh> mesh;  ///< none for quads
        const Material* material = nullptr;
        const Texture* texture = nullptr;  ///< of quads
        size_t first = 0, count = 0;       ///< in the instances or the quad vertices
        int stage = 0;
        float distance = 0;
        bool mirrored = false;
        Part part;
    };

    /// See-through things of a higher order are drawn later, whatever their distance.
    static constexpr int behindAll = -1000, overAll = 1000;

    View view;

    /// The material must live until the frame is drawn.
    void Add(std::shared_ptr<const Mesh> mesh, const Material& material, const Pose& pose, const Color& tint = {},
             int order = 0, Part part = {});

    void Add(std::shared_ptr<const Mesh> mesh, const Material& material, const Mat4& matrix, const Color& tint,
             int order = 0, Part part = {});

    /// Opens a run of quads that are sorted as one thing at the given place.
    void BeginQuads(const Texture* texture, const Vec3& place, int order = 0);
    void AddCorner(const Vec3& position, const Vec2& uv, Rgba8 color);
    /// The axes reach from the centre to the middle of an edge. The part of the picture counts from its bottom-left.
    void AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, Rgba8 color, const Rect& part = {0, 0, 1, 1});
    /// The colour for a quad at a place: faded by fog, and blending from covering (glow 0) to adding light (glow 1).
    Rgba8 Shade(const Color& color, float glow, const Vec3& place) const;

    void Clear();
    void Sort();
    /// The part of the view's picture that the items can cover, from -1 to 1 across and up; none where one of them
    /// reaches round the eye, so that the picture's edges bound nothing.
    std::optional<Rect> Covered() const;
    std::span<const Item> Items() const { return items; }
    std::span<const Instance> Instances() const { return instances; }
    std::span<const QuadVertex> Corners() const { return corners; }

private:
    std::vector<Item> items;
    std::vector<Instance> instances;
    std::vector<QuadVertex> corners;
};

}  // namespace talvoran
