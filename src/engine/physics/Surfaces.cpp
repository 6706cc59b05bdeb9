/*
 * Provides the two kinds of triangle surface that sweeps and rays are tested against. A mesh is
 * copied into a Bullet tree, which finds the triangles near a box or a line; ground is worked out
 * cell by cell from its height field whenever it is asked. Both work in unscaled space and may
 * hand over more triangles than the caller needs, leaving the exact test to the visitor. The
 * corners passed to a visitor last only as long as the call.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry.h"
#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"

namespace talvoran::geometry {
namespace {

class MeshSurface final : public Surface {
public:
    explicit MeshSurface(const Mesh& mesh) {
        const auto corner = [&](size_t i) { return ToBullet(mesh.Vertices()[mesh.Indices()[i]].position); };
        for (size_t i = 0; i + 2 < mesh.Indices().size(); i += 3) {
            triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    Aabb Bounds() const override { return {tree->getLocalAabbMin(), tree->getLocalAabbMax()}; }

    void ForTriangles(const Aabb& region, const TriangleVisitor& visit) const override {
        Relay relay(visit);
        tree->processAllTriangles(&relay, region.min, region.max);
    }

    void AlongLine(const btVector3& from, const btVector3& to, const TriangleTest& visit) const override {
        // The answer of visit is dropped here and the triangles come in no promised order, so the
        // visitor has to keep the nearest one itself.
        Relay relay(visit);
        tree->performRaycast(&relay, from, to);
    }

private:
    template <class Visitor>
    struct Relay : btTriangleCallback {
        explicit Relay(const Visitor& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        const Visitor& visit;
    };

    // Declared before tree, which points at it and so has to be destroyed first.
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// Reads the very triangles that are drawn, mirror images included, which Bullet's own height field could not.
class GroundSurface final : public Surface {
public:
    // By the time cells is set, heights has been moved from, so the side is read from field, which
    // is declared first. A side of 5 samples makes 4 cells.
    GroundSurface(std::shared_ptr<const HeightField> heights, int mirrors)
        : field(std::move(heights)), cells(static_cast<float>(field->Side() - 1)) {
        const auto reach = static_cast<float>(mirrors);
        bounds = {{-reach, -1, -reach}, {1 + reach, std::ranges::max(field->Samples()), 1 + reach}};
    }

    Aabb Bounds() const override { return bounds; }

    void ForTriangles(const Aabb& region, const TriangleVisitor& visit) const override {
        // Cell clamps, so a region off the ground would otherwise be given the cells at the edge.
        if (!region.Overlaps(bounds)) return;
        const int firstColumn = Cell(region.min.x()), lastColumn = Cell(region.max.x());
        for (int row = Cell(region.min.z()), lastRow = Cell(region.max.z()); row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column)
                VisitCell(column, row, region.min.y(), visit);
        }
    }

    void AlongLine(const btVector3& from, const btVector3& to, const TriangleTest& visit) const override {
        // Pieces no longer than a cell, nearest first.
        const btVector3 way = to - from;
        // With 4 cells, a way of 1.5 along x gives 7 pieces of about 0.21, each shorter than a
        // cell's 0.25.
        const int pieces = 1 + ToInt(std::max(std::abs(way.x()), std::abs(way.z())) * cells);
        bool crossed = false;
        // This operator does not short-circuit, so visit also sees the triangles that follow a
        // hit.
        const TriangleVisitor test = [&](const btVector3* corners) { crossed |= visit(corners); };
        btVector3 start = from;
        // A hit may lie a little beyond its piece, so the two pieces after it could still hold a nearer one.
        for (int piece = 1, sinceHit = 0; piece <= pieces && sinceHit < 3; ++piece, sinceHit += crossed) {
            const btVector3 end = from + way * (static_cast<float>(piece) / static_cast<float>(pieces));
            Aabb region{start, start};
            region.min.setMin(end);
            region.max.setMax(end);
            ForTriangles(region, test);
            start = end;
        }
    }

    std::optional<btVector3> Above(const btVector3& point) const override {
        if (!bounds.Overlaps({point, point})) return std::nullopt;
        const float height = field->Sample(point.x(), point.z());
        if (point.y() >= height) return std::nullopt;
        return btVector3(point.x(), height, point.z());
    }

private:
    int Cell(float coordinate) const {
        // With 4 cells and one mirror image the range is -4..7. A coordinate of -0.3 becomes -1.2
        // and then cell -2, where a plain cast would give -1; the far edge at 2 falls into cell 7.
        return static_cast<int>(
            std::floor(std::clamp(coordinate * cells, bounds.min.x() * cells, bounds.max.x() * cells - 1)));
    }

    void VisitCell(int column, int row, float lowest, const TriangleVisitor& visit) const {
        const float heights[] = {field->At(column, row), field->At(column + 1, row), field->At(column, row + 1),
                                 field->At(column + 1, row + 1)};
        if (std::max({heights[0], heights[1], heights[2], heights[3]}) < lowest) return;
        btVector3 corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = {static_cast<float>(column + i % 2) / cells, heights[i],
                          static_cast<float>(row + i / 2) / cells};
        }
        // Corners 0, 1, 2 and 1, 2, 3 share a diagonal and wind opposite ways, so a visitor cannot
        // tell the upper side from their order.
        visit(corners);
        visit(corners + 1);
    }

    std::shared_ptr<const HeightField> field;
    float cells;  ///< along one side
    Aabb bounds;
};

}  // namespace

std::shared_ptr<const Surface> MakeMeshSurface(const Mesh& mesh) { return std::make_shared<MeshSurface>(mesh); }

std::shared_ptr<const Surface> MakeGroundSurface(std::shared_ptr<const HeightField> field, int mirrors) {
    return std::make_shared<GroundSurface>(std::move(field), mirrors);
}

}  // namespace talvoran::geometry
