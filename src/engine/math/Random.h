#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace talvoran {

/// A stream of numbers that repeats exactly for a seed, whatever the standard library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// Both ends included.
    float Range(float low, float high);
    /// The top is excluded; an empty range gives the bottom.
    int Range(int low, int top);
    float Value() { return Range(0.f, 1.f); }
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The game's own stream. Whatever only changes the picture keeps another, so that drawing never alters play.
namespace Random {
RandomStream& Stream();
inline float Range(float low, float high) { return Stream().Range(low, high); }
inline int Range(int low, int top) { return Stream().Range(low, top); }
inline float Value() { return Stream().Value(); }
inline Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }
}  // namespace Random

}  // namespace talvoran
