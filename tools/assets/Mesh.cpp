/*
 * Moves, shades and cuts loose convex polygons. Faces hold no links to their neighbours, so
 * shading finds them by comparing corner positions. Winding carries the outward direction that
 * Area reads, so mirroring and flipping reverse it as well. Painting rebuilds the whole list
 * through Add, which drops the slivers that clipping leaves.
 */
#include "Mesh.h"

#include <algorithm>

namespace talvoran::assets {
namespace {

bool Coincide(const Corner& a, const Corner& b) { return glm::distance(a.position, b.position) < 1e-4f; }

/// The piece of a face on one side of a boundary: 1 keeps the outside, -1 the inside.
Face Clip(const Face& face, const Mesh::Boundary& boundary, float side) {
    Face kept{{}, face.colour};
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Corner &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
        const float from = boundary(a.position), to = boundary(b.position);
        if ((from > 0) == (side > 0)) kept.corners.push_back(a);
        if ((from > 0) != (to > 0)) {
            // The ends lie on different sides, with 0 counted as inside, so the divisor cannot be
            // 0. Values of 3 and -1 give t = 3 / 4, three quarters of the way to b.
            const float t = from / (from - to);
            kept.corners.push_back({glm::mix(a.position, b.position, t),
                                    glm::normalize(glm::mix(a.normal, b.normal, t)), glm::mix(a.uv, b.uv, t)});
        }
    }
    return kept;
}

}  // namespace

vec3 Face::Area() const {
    // Sums a fan of triangles from corner 0. Fewer than three corners give zero, so Paint can
    // measure a face that was clipped away.
    vec3 area(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return area / 2.0f;
}

void Mesh::Add(Face face) {
    auto& corners = face.corners;
    corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
    // std::unique compares neighbours only, so the last corner still has to be checked against the
    // first.
    if (corners.size() > 1 && Coincide(corners.front(), corners.back())) corners.pop_back();
    if (glm::length(face.Area()) > 1e-7f) faces.push_back(std::move(face));
}

void Mesh::Append(const Mesh& other) { faces.insert(faces.end(), other.faces.begin(), other.faces.end()); }

void Mesh::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scale. It
    // needs an invertible matrix, so no scale may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Face& face : faces) {
        for (Corner& corner : face.corners) {
            corner.position = matrix * vec4(corner.position, 1);
            corner.normal = glm::normalize(forNormals * corner.normal);
        }
        if (mirrors) std::reverse(face.corners.begin() + 1, face.corners.end());
    }
}

void Mesh::TurnInsideOut() {
    for (Face& face : faces) {
        std::reverse(face.corners.begin() + 1, face.corners.end());
        for (Corner& corner : face.corners) corner.normal = -corner.normal;
    }
}

void Mesh::FaceOutward() {
    // Adds up three times the signed volume, as cones from one shared point. A unit cube wound
    // outward gives 1 for each of its three far sides, 3 in all; inward winding gives -3.
    float volume = 0;
    for (const Face& face : faces)
        volume += glm::dot(face.Area(), face.corners[0].position - faces[0].corners[0].position);
    if (volume < 0) TurnInsideOut();
}

void Mesh::Shade(float creaseDegrees) {
    const float limit = std::cos(glm::radians(creaseDegrees));
    std::vector<vec3> normals;
    for (const Face& face : faces) normals.push_back(glm::normalize(face.Area()));
    for (size_t i = 0; i < faces.size(); ++i) {
        for (Corner& corner : faces[i].corners) {
            const auto meets = [&](const Corner& other) { return Coincide(corner, other); };
            vec3 sum(0);
            for (size_t j = 0; j < faces.size(); ++j) {
                // A face counts itself without the test, since at a crease of 0 its own product
                // need not exceed the limit of 1.
                const bool smooth = i == j || glm::dot(normals[i], normals[j]) > limit;
                if (smooth && std::ranges::any_of(faces[j].corners, meets)) sum += normals[j];
            }
            corner.normal = glm::normalize(sum);
        }
    }
}

void Mesh::Paint(const std::vector<Boundary>& boundaries, vec3 facing, vec4 colour) {
    Mesh result;
    for (const Face& face : faces) {
        Mesh outside;
        Face inside = face;
        for (const Boundary& boundary : boundaries) {
            // Each boundary cuts only what the earlier ones left inside, so the outside pieces do
            // not overlap.
            outside.Add(Clip(inside, boundary, 1));
            inside = Clip(inside, boundary, -1);
        }
        // With a facing of length 1 this refuses faces turned more than about 84 degrees from it;
        // a shorter facing is stricter.
        const bool facesAway = facing != vec3(0) && glm::dot(glm::normalize(face.Area()), facing) < 0.1f;
        if (facesAway || glm::length(inside.Area()) < 1e-6f) {
            result.Add(face);
            continue;
        }
        inside.colour = colour;
        result.Append(outside);
        result.Add(inside);
    }
    faces = std::move(result.faces);
}

}  // namespace talvoran::assets
