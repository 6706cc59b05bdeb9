#pragma once

#include <map>

#include "engine/input/Input.h"

namespace talvoran {

// clang-format off
enum class FlightKeys {
    PitchUp = 1, PitchDown, RollLeft, RollRight, SpeedUp, SpeedDown, YawLeft, YawRight, LandingGear, FireMissile,
    SelectTarget, ChangeCamera, FireBullet, ShowMap, ChangeAmmo, Boost
};
// clang-format on

namespace FlightInputManager {
/// A suggested key for each command that has one. The keys in force are those of platform.json.
std::map<FlightKeys, Key> LoadDefaultKeys();
/// Finds the first touch within the area, edges included; without one, `touch` is cleared.
bool IsTouchIn(const Rect& area, Touch& touch);
}  // namespace FlightInputManager

}  // namespace talvoran
