#include "Portrait.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace talvoran::assets {

namespace {

constexpr int Side = 256;
constexpr int Samples = 3;  ///< along each side of a pixel
constexpr float Large = Side * Samples;
constexpr float Far = std::numeric_limits<float>::max();

vec4 Tile(vec2 pixel) {
    constexpr float Radius = 0.08f, Rim = 0.01f;
    const vec2 point = pixel / Large;
    const float outside = glm::length(glm::max(glm::abs(point - 0.5f) - (0.5f - Radius), 0.0f)) - Radius;
    const vec3 glass =
        glm::mix(vec3(0.33f, 0.5f, 0.76f), vec3(0.05f, 0.11f, 0.22f), glm::smoothstep(-0.1f, 0.85f, point.y));
    return {outside > -Rim ? glm::mix(glass, vec3(0.7f, 0.8f, 0.96f), 0.5f) : glass, outside > 0 ? 0 : 1};
}

/// Turns the mesh to the viewer, and brings it to the tile's pixels with y down and z away.
void Pose(Mesh& mesh) {
    const glm::mat4 lookDown = glm::rotate(glm::mat4(1), glm::radians(-34.0f), {1, 0, 0});
    mesh.Transform(glm::rotate(lookDown, glm::radians(228.0f), {0, 1, 0}));
    vec2 low(Far), high(-Far);
    for (const Face& face : mesh.faces)
        for (const Corner& corner : face.corners) {
            low = glm::min(low, vec2(corner.position));
            high = glm::max(high, vec2(corner.position));
        }
    const float scale = Large * std::min(0.9f / (high.x - low.x), 0.64f / (high.y - low.y));
    for (Face& face : mesh.faces)
        for (Corner& corner : face.corners)
            corner.position = (corner.position - vec3((low + high) / 2.0f, 0)) * vec3(scale, -scale, scale) +
                              vec3(0.5f, 0.41f, 0) * Large;
}

void Fill(const Corner& a, const Corner& b, const Corner& c, vec3 colour, Grid<vec4>& picture, Grid<float>& depths) {
    const auto span = [](vec2 from, vec2 to, vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float area = span(a.position, b.position, c.position);
    if (area == 0) return;
    const vec3 toSun = glm::normalize(vec3(-0.4f, 0.75f, -0.5f));
    const glm::ivec2 low = glm::min(a.position, glm::min(b.position, c.position));
    const glm::ivec2 high = glm::max(a.position, glm::max(b.position, c.position));
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const vec2 point(x, y);
            const vec3 share = vec3(span(b.position, c.position, point), span(c.position, a.position, point),
                                    span(a.position, b.position, point)) /
                               area;
            const float depth = glm::dot(share, {a.position.z, b.position.z, c.position.z});
            if (share.x < 0 || share.y < 0 || share.z < 0 || depth >= depths.At(x, y)) continue;
            depths.At(x, y) = depth;
            const vec3 normal = glm::normalize(a.normal * share.x + b.normal * share.y + c.normal * share.z);
            picture.At(x, y) = {glm::min(colour * (0.5f + 0.62f * std::max(0.0f, glm::dot(normal, toSun))), 1.0f), 1};
        }
}

}  // namespace

Grid<vec4> DrawPortrait(Mesh mesh) {
    Pose(mesh);
    Grid<vec4> large(Side * Samples, Side * Samples);
    large.Fill(Tile);
    Grid<float> depths(large.width, large.height, Far);
    for (const Face& face : mesh.faces)
        for (size_t i = 2; i < face.corners.size(); ++i)
            Fill(face.corners[0], face.corners[i - 1], face.corners[i], face.colour, large, depths);

    Grid<vec4> picture(Side, Side, vec4(0));
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            picture.At(x / Samples, y / Samples) += large.At(x, y) / float(Samples * Samples);
    return picture;
}

}  // namespace talvoran::assets
