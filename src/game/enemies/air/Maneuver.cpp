/*
 * Flies an aircraft with a routine that steers over many steps and then reports through a stored
 * callback.
 */
#include "game/enemies/air/Maneuver.h"

#include "engine/scene/Type.h"
#include "game/enemies/air/AirplaneAI.h"

namespace talvoran {

void Maneuver::StartManouver(Callback onDone) {
    // Stored before the routine starts, because the routine calls it when it ends.
    callback = std::move(onDone);
    StartRoutine("Maneuvering", Maneuvering());
}

void Maneuver_GainAltitude::Describe(Type<Maneuver_GainAltitude>& type) {
    type.Field<&Maneuver_GainAltitude::desiredAltitude>();
}
TALVORAN_COMPONENT(Maneuver_GainAltitude);

Routine Maneuver_GainAltitude::Maneuvering() {
    airplane->SteerHorizontal(0);
    airplane->SteerVertical(-1);
    // An aircraft already at the height skips the loop, so the callback follows without a wait.
    while (airplane->Owner().Position().y < desiredAltitude) {
        // Between 15 and 30 degrees nose up, the climb is held.
        const float pitch = airplane->Owner().Euler().x;
        if (pitch > 330 && pitch < 345) airplane->SteerVertical(0);
        co_await NextStep();
    }
    callback();
}

}  // namespace talvoran
