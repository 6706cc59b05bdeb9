/*
 * Turns linear progress into eased progress. Each family has only an ease-in formula; the other
 * two sides are made by mirroring it.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>

namespace talvoran {
namespace {

constexpr float halfPi = std::numbers::pi_v<float> / 2;

// The order of these and of `Side` must match the `Easing` enumerators, as `Ease` gets both by
// casting numbers.
enum class Family { Quadratic, Cubic, Quartic, Quintic, Sine, Circular, Exponential, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

/// A ball dropped on the value 1: four parabolas, each a quarter as high as the last.
float Bounces(float t) {
    // At 0.5 the second arc applies: 7.5625 * (0.5 - 1.5 / 2.75)² + 0.75 is about 0.766.
    const auto arc = [t](float centre, float peak) { return 7.5625f * std::pow(t - centre / 2.75f, 2.0f) + peak; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
    switch (family) {
        case Family::Quadratic: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quartic: return t * t * t * t;
        case Family::Quintic: return t * t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * halfPi);
        case Family::Circular: return 1 - std::sqrt(1 - t * t);
        case Family::Exponential: return std::exp2(10 * (t - 1));
        case Family::Elastic: return std::sin(13 * halfPi * t) * std::exp2(10 * (t - 1));
        case Family::Back: return t * t * (2.70158f * t - 1.70158f);  // dips by a tenth
        case Family::Bounce: return 1 - Bounces(1 - t);
    }
    return t;
}

}  // namespace

float Ease(Easing easing, float progress) {
    // Written as a negation so that NaN gives 0 too.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    if (easing == Easing::Linear) return progress;

    // After `Linear` the easings come in threes: 5 gives index 4, hence family 1, `Cubic`, and
    // side 1, `Out`.
    const int index = static_cast<int>(easing) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Side>(index % 3)) {
        case Side::In: return EaseIn(family, progress);
        case Side::Out: return 1 - EaseIn(family, 1 - progress);
        case Side::InOut: break;
    }
    // Each half runs the curve at double speed and half height: `Cubic` at 0.75 gives 1 - 0.125 /
    // 2 = 0.9375.
    return progress < 0.5f ? EaseIn(family, 2 * progress) / 2 : 1 - EaseIn(family, 2 - 2 * progress) / 2;
}

}  // namespace talvoran
