/*
 * Implements the rotation, easing and angle helpers on top of glm. The calls build on one another:
 * `LookRotation` and the vector `Slerp` go through `FromToRotation`, which ends in `AngleAxis`,
 * and `DeltaAngle` rests on `Repeat`. Nothing is kept between calls; a damped motion lives in the
 * velocity its caller passes in again. Zero vectors, which have no direction, give a plain
 * fallback instead of a division by zero.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace talvoran {
namespace {

constexpr float TooShort = 1e-5f;
constexpr double DegreesPerRadian = 180 / 3.14159265358979323846;

/// Rounding noise just below zero must not read as a whole turn.
float WrapDegrees(double radians) {
    const double degrees = radians * DegreesPerRadian;
    // Near 360 floats lie about 3e-5 apart, so -1e-5 + 360 would round to 360 itself and leave the
    // range [0, 360).
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with an axis almost parallel to `direction` would give nearly nothing, so steep
    // directions use `Right`.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Right, direction));
}

template <class V>
V Spring(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    // The floor keeps `omega` finite when `smoothTime` is zero or negative.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = from - to;
    // This is the exact solution of the spring, not an estimate, so long steps stay stable. From 0
    // to 10 at rest, with `smoothTime` 1 and a step of 0.5, `push` is -10, `decay` 0.368, the
    // result 2.64 and the new velocity 7.36.
    const V push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return to + (offset + push) * decay;
}

}  // namespace

Vec3 Pose::Undo(Vec3 point) const {
    Vec3 local = Inverse(rotation) * (point - position);
    // Reverses `Apply`, so the scale comes off last. An axis scaled to zero has lost its
    // coordinate and gives 0.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN passes through `Clamp`, and casting it or an out-of-range number to int is undefined, so
    // both are dealt with before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // `b` and `-b` are the same rotation; taking the one nearer to `a` blends along the shorter
    // way.
    return Normalized(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Quat Slerp(Quat a, Quat b, float t) { return Normalized(glm::slerp(a, b, Clamp01(t))); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (Length(a) < TooShort || Length(b) < TooShort) return Lerp(a, b, t);
    // Turns `a` by part of the way to `b`, then sets the length: from length 1 to length 3 at
    // right angles, `t` = 0.5 gives 45 degrees and length 2.
    return Slerp(Quat(), FromToRotation(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return Lerp(a, b, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    // `floor` brings negatives up into range: -30 with length 360 gives 330. Rounding can still
    // make the result equal `length`.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

// With length 5, the value 7 has turned back and gives 5 - |7 - 5| = 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float a, float b) {
    // From 10 to 350 this is 340, which becomes -20.
    const float turn = Repeat(b - a, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // A negative `maxStep` moves away from `to`; the zero test then prevents a division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) { return Length(v) > TooShort ? v / Length(v) : Vec2(); }
Vec3 Normalized(Vec3 v) { return Length(v) > TooShort ? v / Length(v) : Vec3(); }
Quat Normalized(Quat rotation) { return glm::normalize(rotation); }

// Unlike an arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadToDeg; }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Without `abs`, a quaternion and its negative, which are the same rotation, would seem 360
    // degrees apart.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat AngleAxis(float degrees, Vec3 axis) {
    if (Length(axis) <= TooShort) return {};
    const double half = degrees / DegreesPerRadian / 2;
    return {static_cast<float>(std::cos(half)), Normalized(axis) * static_cast<float>(std::sin(half))};
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const auto [x, y, z, w] = std::array<double, 4>{rotation.x, rotation.y, rotation.z, rotation.w};
    const double sinPitch = 2 * (w * x - y * z) / (w * w + x * x + y * y + z * z);
    // Straight up or down, yaw and roll are the same turn, and the yaw takes all of it.
    if (std::abs(sinPitch) > 0.9999999)
        return {sinPitch > 0 ? 90 : 270, WrapDegrees(std::atan2(2 * (w * y - x * z), w * w + x * x - y * y - z * z)),
                0};
    return {WrapDegrees(std::asin(sinPitch)),
            WrapDegrees(std::atan2(2 * (x * z + w * y), w * w - x * x - y * y + z * z)),
            WrapDegrees(std::atan2(2 * (x * y + w * z), w * w - x * x + y * y - z * z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == Vec3()) return FromToRotation(Axis::Forward, forward);
    // The columns are where x, y and z end up. This order of the cross products keeps them a
    // proper rotation, without mirroring.
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Cross(from, to);
    if (Length(axis) > TooShort) return AngleAxis(Angle(from, to), axis);
    // Parallel directions leave no axis: opposite ones take a half turn about any perpendicular,
    // equal or zero ones none.
    return Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quat();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace talvoran
