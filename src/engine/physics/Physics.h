#pragma once

#include <limits>
#include <optional>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace talvoran {

/// The first thing that a cast met.
struct CastHit {
    Ref<Collider> collider;
    Ref<Body> body;      ///< the collider's, if it has one
    Ref<Object> object;  ///< that body's object, or else the collider's
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< metres travelled
};

/// Questions about the running colliders, triggers included, as they stand at this very moment. Directions may have
/// any length; a zero one finds nothing.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};  ///< m/s²
inline constexpr float Endless = std::numeric_limits<float>::infinity();

/// A ray does not see a box, sphere or capsule that it starts in.
std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float length = Endless, LayerMask mask = {});
std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = {});
/// Moves the capsule around the line between two ends. What it touches from the start is hit at distance 0.
std::optional<CastHit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float length,
                                   LayerMask mask = {});
/// In the order in which the colliders were enabled.
List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = {});

}  // namespace Physics
}  // namespace talvoran
