/*
 * Draws a mesh over a rounded glass tile at three times the final size, then averages it down for
 * smooth edges. Pose turns and fits the mesh in place, which is why DrawPortrait takes its own
 * copy. Only positions are brought to pixels; normals stay in the viewer's axes with y up, and the
 * light is given in those.
 */
#include "Portrait.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "Raster.h"

namespace talvoran::assets {

namespace {

constexpr int Side = 256;
constexpr int Samples = 3;  ///< along each side of a pixel
constexpr float Large = Side * Samples;
constexpr float Far = std::numeric_limits<float>::max();

vec4 Tile(vec2 pixel) {
    constexpr float Radius = 0.08f, Rim = 0.01f;
    const vec2 point = pixel / Large;
    // Distance from a rounded square, negative inside. The middle of a side gives 0, while the
    // very corner gives about 0.03 and is left clear.
    const float outside = glm::length(glm::max(glm::abs(point - 0.5f) - (0.5f - Radius), 0.0f)) - Radius;
    const vec3 glass =
        glm::mix(vec3(0.33f, 0.5f, 0.76f), vec3(0.05f, 0.11f, 0.22f), glm::smoothstep(-0.1f, 0.85f, point.y));
    // Clear pixels keep the rim's colour, so averaging at the edge does not darken it.
    return {outside > -Rim ? glm::mix(glass, vec3(0.7f, 0.8f, 0.96f), 0.5f) : glass, outside > 0 ? 0 : 1};
}

/// Turns the mesh to the viewer, and brings it to the tile's pixels with y down and z away.
void Pose(Mesh& mesh) {
    const glm::mat4 lookDown = glm::rotate(glm::mat4(1), glm::radians(-34.0f), {1, 0, 0});
    // The turn about y acts first, then the tilt.
    mesh.Transform(glm::rotate(lookDown, glm::radians(228.0f), {0, 1, 0}));
    vec2 low(Far), high(-Far);
    for (const Face& face : mesh.faces)
        for (const Corner& corner : face.corners) {
            low = glm::min(low, vec2(corner.position));
            high = glm::max(high, vec2(corner.position));
        }
    // The tighter fit wins: a mesh 10 wide and 4 high takes 0.09 over 0.16, about 69 pixels a
    // unit. Centred at 0.41, it reaches down to 0.73 of the tile at most.
    const float scale = Large * std::min(0.9f / (high.x - low.x), 0.64f / (high.y - low.y));
    for (Face& face : mesh.faces)
        for (Corner& corner : face.corners)
            corner.position = (corner.position - vec3((low + high) / 2.0f, 0)) * vec3(scale, -scale, scale) +
                              vec3(0.5f, 0.41f, 0) * Large;
}

}  // namespace

Grid<vec4> DrawPortrait(Mesh mesh) {
    Pose(mesh);
    Grid<vec4> large(Side * Samples, Side * Samples);
    large.Fill(Tile);
    const vec3 toSun = glm::normalize(vec3(-0.4f, 0.75f, -0.5f));
    Rasterise(mesh, {large.width, large.height}, [&](int x, int y, vec3 colour, vec3 normal) {
        // A face square to the sun reaches 1.12 times its colour, hence the cap.
        large.At(x, y) = {glm::min(colour * (0.5f + 0.62f * std::max(0.0f, glm::dot(normal, toSun))), 1.0f), 1};
    });

    // Starts at zero because nine samples are summed into each pixel; six opaque ones of nine give
    // an alpha of two thirds.
    Grid<vec4> picture(Side, Side, vec4(0));
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            picture.At(x / Samples, y / Samples) += large.At(x, y) / float(Samples * Samples);
    return picture;
}

}  // namespace talvoran::assets
