#pragma once

#include <array>
#include <unordered_set>

#include "engine/render/DrawList.h"
#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace talvoran {

/// Land from a height field, drawn in square patches that grow coarser wherever that does not show. Its object
/// stands at the lowest corner, and is neither turned nor scaled. The material's picture covers the whole land with
/// the light baked in, and its "_Detail" picture is tiled over that near the camera.
class Terrain : public Renderer {
public:
    Asset<HeightField> heights;
    Vec3 size{24000, 2000, 24000};  ///< metres; y is the span from the lowest sample to the highest
    float seaLevel = -1e6f;         ///< world height; what lies deeper is left to the water
    bool surround = true;           ///< mirror images all around hide the world's edge
    float detailSize = 140;         ///< metres that the detail picture covers
    float detailStrength = 0.4f;
    int skippedLevels = 0;  ///< how many of the finest levels of detail are never used

    /// The one enabled last.
    static Ref<Terrain> Active();

    /// The world height of the ground under or over a point.
    float HeightAt(Vec3 point) const;
    Vec3 NormalAt(Vec3 point) const;
    /// A rough test of whether ground lies between two points.
    bool Hides(Vec3 from, Vec3 to) const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    static void Describe(Type<Terrain>& type);

private:
    struct Patch {
        int column = 0, row = 0;
        int stride = 1;   ///< samples from one vertex to the next
        float error = 0;  ///< metres by which it strays from the finest level
        Bounds bounds;
        std::vector<Patch> quarters;
        Asset<Mesh> mesh;  ///< made when first seen
        /// Of the mesh: the skirts along its south, east, north and west edges, the land, and the skirts again.
        std::array<DrawList::Part, 4> before, after;
        DrawList::Part land;

        /// The shortest run of the mesh with the land and the skirts of these edges, one bit for each.
        DrawList::Part With(unsigned skirts) const;
    };
    /// A patch that this view shows, in one of the copies round the land.
    struct Shown {
        Patch* patch;
        int copy;
        Pose pose;
        float distance;
    };

    void Enabled() override;
    void Disabled() override;
    int PatchCells() const;
    Vec3 Point(int column, int row) const;
    Patch Survey(int column, int row, int stride) const;
    void Build(Patch& patch) const;
    void Dress();
    void Choose(const View& view, Patch& patch, int copy, const Pose& pose);
    static std::uint64_t Key(int copy, int column, int row, int stride);

    const HeightField* surveyed = nullptr;
    Patch root;
    Material nearLook, middleLook, farLook;  ///< with the detail sharpened, with the detail, without
    std::vector<Shown> shown;
    std::unordered_set<std::uint64_t> shownKeys;
};

}  // namespace talvoran
