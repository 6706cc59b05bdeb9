/*
 * Fills triangles pixel by pixel against a depth buffer that lasts for one call. Each face is
 * split into a fan, which works because faces are convex. A nearer face may come later and paint a
 * pixel again, so the callback should overwrite what it drew before.
 */
#include "Raster.h"

#include <limits>

namespace talvoran::assets {

namespace {

// Twice the signed area of the triangle; the sign tells on which side of the line the point lies.
float Span(vec2 from, vec2 to, vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

void Rasterise(const Mesh& mesh, glm::ivec2 size, const std::function<void(int, int, vec4, vec3)>& paint) {
    Grid<float> depths(size.x, size.y, std::numeric_limits<float>::max());
    const auto fill = [&](const Corner& a, const Corner& b, const Corner& c, vec4 colour) {
        const float area = Span(a.position, b.position, c.position);
        // A triangle seen edge-on covers nothing, and would divide by zero below.
        if (area == 0) return;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a.position, glm::max(b.position, c.position))), size - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 point(x, y);
                // Weights of the three corners, which add up to 1. For (0, 0), (4, 0), (0, 4) and
                // the point (1, 1) they are 8, 4 and 4 over 16. Dividing by the signed area makes
                // them positive inside for either winding.
                const vec3 share = vec3(Span(b.position, c.position, point), Span(c.position, a.position, point),
                                        Span(a.position, b.position, point)) /
                                   area;
                const float depth = glm::dot(share, {a.position.z, b.position.z, c.position.z});
                // Points on an edge count as covered, so neighbours leave no gap; at equal depth
                // the earlier face stays.
                if (share.x < 0 || share.y < 0 || share.z < 0 || depth >= depths.At(x, y)) continue;
                depths.At(x, y) = depth;
                paint(x, y, colour, glm::normalize(a.normal * share.x + b.normal * share.y + c.normal * share.z));
            }
    };
    for (const Face& face : mesh.faces)
        for (size_t i = 2; i < face.corners.size(); ++i)
            fill(face.corners[0], face.corners[i - 1], face.corners[i], face.colour);
}

}  // namespace talvoran::assets
