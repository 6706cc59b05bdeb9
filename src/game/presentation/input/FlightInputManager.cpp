/*
 * Offers a fixed table of suggested keys and a hit test that scans the current touches in order
 * and copies out the first one inside a rectangle.
 */
#include "game/presentation/input/FlightInputManager.h"

namespace talvoran::FlightInputManager {

std::map<FlightKeys, Key> LoadDefaultKeys() {
    using enum FlightKeys;
    return {
        {SpeedUp, Key::W},      {SpeedDown, Key::S},    {LandingGear, Key::G},        {FireMissile, Key::MouseRight},
        {SelectTarget, Key::T}, {ChangeCamera, Key::C}, {FireBullet, Key::MouseLeft}, {ShowMap, Key::M},
        {ChangeAmmo, Key::A},   {Boost, Key::E}};
}

bool IsTouchIn(const Rect& area, Touch& touch) {
    for (const Touch& each : Input::Touches()) {
        const Vec2 at = each.position;
        // Positions are compared as they come, so the area must use the same origin and units as
        // the touches.
        if (at.x < area.x || at.y < area.y || at.x > area.Max().x || at.y > area.Max().y) continue;
        touch = each;
        return true;
    }
    touch = {};
    return false;
}

}  // namespace talvoran::FlightInputManager
