/*
 * Poses the player's aircraft once, in a routine begun at `Started`, and re-aims spawn points each
 * frame.
 */
#include "game/flight/SpawnPoints.h"

#include "engine/scene/Type.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/PlaneManager.h"

namespace talvoran {

void SpawnAirplane::Describe(Type<SpawnAirplane>& type) { type.Field<&SpawnAirplane::pMan>(); }
TALVORAN_COMPONENT(SpawnAirplane);

Routine SpawnAirplane::Spawn() {
    // Makes the aircraft if nobody has asked for it yet.
    const Ref<Airplane> airplane = pMan->Airplane();
    airplane->Owner().SetPosition(Owner().Position());
    airplane->Owner().SetRotation(Owner().Rotation());
    airplane->ShowLandingGears(false);
    co_await Seconds(0.1f);
    airplane->StartBoost();
    airplane->SetEnabled(false);
}

TALVORAN_COMPONENT(SpawnPointController);

void SpawnPointController::Frame() {
    const Ref<AirplaneMotion> player = AirplaneMotion::Instance();
    if (!player) return;
    Owner().LookAt(player->Owner().Position());
    // `LookAt` also tilts the object toward a higher or lower player. Keeping the y angle alone
    // turns (20, 135, 0) into (0, 135, 0).
    Owner().SetEuler({0, Owner().Euler().y, 0});
}

}  // namespace talvoran
