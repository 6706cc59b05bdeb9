#pragma once

#include "Picture.h"

namespace talvoran::assets {

/// How a vista looks at the world: level, with its horizon high in the picture.
struct Lens {
    explicit Lens(const Grid<vec3>& picture)
        : size(picture.width, picture.height), centre(size * vec2(0.5f, 0.29f)), focal(0.75f * size.x) {}

    /// From right, up and ahead of the eye.
    vec2 ToPixel(vec3 offset) const { return centre + vec2(offset.x, -offset.y) * focal / offset.z; }
    /// What is seen there at a depth of 1.
    vec3 ToRay(vec2 pixel) const { return {(pixel - centre) * vec2(1, -1) / focal, 1}; }

    vec2 size;    ///< pixels
    vec2 centre;  ///< the pixel straight ahead
    float focal;  ///< pixels
};

/// Paints a model or a fireball over a vista, in light of the given colour.
void DrawFigure(Grid<vec3>& picture, const Recipe& figure, vec3 light);

}  // namespace talvoran::assets
