#pragma once

#include "Picture.h"

namespace talvoran::assets {

/// A turned rectangle or ellipse on the map, read from `at`, `size` and `turn`.
struct Area {
    explicit Area(const Recipe& recipe);

    /// A world point as metres to the right of the centre, and ahead of it.
    vec2 Local(vec2 point) const { return rotation * (point - centre); }
    /// Metres outside the rectangle; negative inside.
    float Outside(vec2 point) const;
    /// 0 at the centre and 1 on the ellipse.
    float Radial(vec2 point) const { return glm::length(Local(point) / half); }

    vec2 centre, half;
    glm::mat2 rotation;
};

/// A line through points on the map, with its corners rounded.
struct Course {
    explicit Course(const Recipe& points);
    /// Metres to the line, but no more than `limit`.
    float Distance(vec2 point, float limit) const;

    std::vector<vec2> points;
};

/// The shape of a landscape: world heights over a square centred on the origin, with the sea at 0.
class Relief {
public:
    explicit Relief(const Recipe& recipe);

    float Height(vec2 point) const { return heights.Sample((point / side + 0.5f) * float(Cells)); }
    vec3 Normal(vec2 point, float reach) const;

    float side;   ///< metres
    float floor;  ///< world height of the lowest value that can be stored
    float span;   ///< metres from the floor to the highest value
    int seed;

private:
    static constexpr int Cells = 1024;

    void Raise(const Recipe& recipe);
    void Carve(const Recipe& valley);
    void Terrace(float step);
    void Erode(float strength);
    void Level(const Recipe& plateau);
    /// Replaces every height by `change(world point, height)`.
    template <class Function>
    void Reshape(Function change);

    Grid<float> heights{Cells + 1, Cells + 1};
};

}  // namespace talvoran::assets
