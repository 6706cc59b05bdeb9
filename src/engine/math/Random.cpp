/*
 * Draws numbers by stepping a 64-bit state and mixing its bits in `Next`, on which the other draws
 * rest, so an added or dropped draw shifts all later results of that stream.
 */
#include "engine/math/Random.h"

#include "engine/system/PerRun.h"

namespace talvoran {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Range(float low, float high) {
    constexpr float Largest = (1 << 24) - 1;
    // 24 bits fit a float exactly, and dividing by the largest of them lets the fraction reach 1.
    const double fraction = static_cast<float>(Next() >> 40) / Largest;
    return static_cast<float>(low + (static_cast<double>(high) - low) * fraction);
}

int RandomStream::Range(int low, int top) {
    if (top <= low) return low;
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(top) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so a plain fraction would crowd the centre: 0.125
    // must give 0.5.
    return direction * std::cbrt(Value());
}

RandomStream& Random::Stream() {
    static PerRun<RandomStream> stream;
    return *stream;
}

}  // namespace talvoran
