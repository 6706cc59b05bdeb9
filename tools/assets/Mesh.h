#pragma once

#include <functional>

#include "Recipe.h"

namespace talvoran::assets {

struct Corner {
    vec3 position{};
    vec3 normal{};
    vec2 uv{};
};

/// A convex polygon of one colour (alpha is gloss), wound so that the cross product of its edges points outward.
struct Face {
    std::vector<Corner> corners;
    vec4 colour{};

    /// The outward normal, as long as the face is large.
    vec3 Area() const;
};

/// A heap of faces in game axes.
struct Mesh {
    /// Positive outside a region, negative inside it.
    using Boundary = std::function<float(vec3)>;

    /// Drops repeated corners, and faces that have no area.
    void Add(Face face);
    void Append(const Mesh& other);
    void Transform(const glm::mat4& matrix);
    void TurnInsideOut();
    /// Winds a closed shape outward, whichever way it was built.
    void FaceOutward();
    /// Sets the normals, smooth across every edge that bends by less than the angle.
    void Shade(float creaseDegrees);
    /// Colours what lies inside all the boundaries and faces the given way (zero: any way). Faces are cut along the
    /// boundaries, so a livery has crisp edges with no texture.
    void Paint(const std::vector<Boundary>& boundaries, vec3 facing, vec4 colour);

    std::vector<Face> faces;
};

/// A piece of a model that can move by itself. Its mesh lies about its pivot.
struct Part {
    std::string name;
    vec3 pivot{};
    Mesh mesh;
};

/// Writes binary glTF, one node for each part, with x negated to make it right-handed.
void WriteGlb(const std::string& path, const std::vector<Part>& parts, bool withUv);

}  // namespace talvoran::assets
