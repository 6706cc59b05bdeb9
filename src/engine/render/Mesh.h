#pragma once

#include "engine/math/Bounds.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace talvoran {

using Rgba8 = std::array<std::uint8_t, 4>;
Rgba8 Pack(const Color& color);

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Rgba8 color{255, 255, 255, 255};  ///< on lit surfaces alpha is the gloss
    Vec2 uv{0};                       ///< (0, 0) is a picture's bottom-left corner
};

/// Triangles that never change once made; a triangle's front is where its corners run clockwise.
class Mesh {
public:
    struct Triangles {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    /// Makes the triangles again, the same each time.
    using Making = std::function<Triangles()>;

    /// Throws if an index leads nowhere.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// Triangles made in code that `makeAgain` makes again whenever they are wanted, such as a land's patch: like a
    /// model's, they go from the processor once the graphics device holds them.
    Mesh(Triangles made, Making makeAgain);

    /// "quad" (1 m, facing -z), "plane" (1 m, facing up), "cube" (1 m), "sphere" (1 m across), a whole model such
    /// as "art/aircraft/Kestrel.glb", or one named node of it about its own pivot: "art/aircraft/Kestrel.glb#Gear".
    /// Throws if there is no such thing.
    static std::shared_ptr<Mesh> Load(const std::string& name);

    /// A model's mesh whose triangles have gone to the graphics device reads them from its file again.
    const std::vector<Vertex>& Vertices() const;
    const std::vector<std::uint32_t>& Indices() const;
    size_t IndexCount() const { return indexCount; }
    const Bounds& LocalBounds() const { return bounds; }

    /// Lets the vertices and indices of a model's mesh, or of one that can be made again, go once the graphics device
    /// holds its own copy. Any other mesh made in code keeps them, for it may be shared by devices one after another,
    /// or read by colliders.
    void LetGo() const;

    /// For a part of a model, where its pivot lies in the whole.
    Vec3 pivot{0};
    /// The graphics device keeps only where the vertices lie, for a surface whose shading reads nothing else: the land.
    bool positionsOnly = false;

private:
    void ReadAgain() const;

    mutable std::vector<Vertex> vertices;
    mutable std::vector<std::uint32_t> indices;
    mutable bool letGo = false;
    size_t indexCount = 0;
    std::string file;  ///< the model and part it comes from, such as "art/aircraft/Kestrel.glb#Gear"
    Making make;       ///< or what makes it
    Bounds bounds;
};

/// Two triangles for each cell of a grid of vertices stored row by row. Seen from the front, columns run to the
/// right and rows upward.
std::vector<std::uint32_t> GridIndices(int columns, int rows);

}  // namespace talvoran
