#pragma once

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Bounds.h"

#include <array>

namespace talvoran {

using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// The volume that a camera sees.
class Frustum {
public:
    Frustum() = default;
    /// The matrix takes directions about the eye to clip space.
    Frustum(const Mat4& projection, const Vec3& eye, const Vec3& forward, float farClip) : eye(eye) {
        const Mat4 rows = glm::transpose(projection);
        // The far plane is given apart: the matrix's rounding would move it by kilometres.
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], Vec4(-forward, farClip)};
        for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    }

    /// False only if the box lies wholly outside one of the six sides.
    bool Touches(const Bounds& box) const {
        for (const Vec4& plane : planes)
            if (Depth(plane, box.center) < -glm::dot(glm::abs(Vec3(plane)), box.extents)) return false;
        return true;
    }

    bool Touches(const Vec3& center, float radius) const {
        for (const Vec4& plane : planes)
            if (Depth(plane, center) < -radius) return false;
        return true;
    }

private:
    float Depth(const Vec4& plane, const Vec3& point) const { return glm::dot(Vec3(plane), point - eye) + plane.w; }

    Vec3 eye{0};
    std::array<Vec4, 6> planes{};
};

}  // namespace talvoran
