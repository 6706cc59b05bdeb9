#pragma once

#include <glm/common.hpp>

#include "engine/math/Math.h"

namespace talvoran {

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< half its size

    static Bounds Between(Vec3 low, Vec3 high) { return {(low + high) / 2.0f, (high - low) / 2.0f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    /// 0 from within.
    float DistanceTo(Vec3 point) const { return Length(glm::max(glm::abs(point - center) - extents, Vec3(0))); }
    /// The box around this one once it is placed.
    Bounds Placed(const Pose& pose) const {
        const Vec3 half = extents * pose.scale;
        return {pose.Apply(center), glm::abs(pose.rotation * Vec3(half.x, 0, 0)) +
                                        glm::abs(pose.rotation * Vec3(0, half.y, 0)) +
                                        glm::abs(pose.rotation * Vec3(0, 0, half.z))};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace talvoran
