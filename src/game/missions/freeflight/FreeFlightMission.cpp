/*
 * Ticks off visited places: each report removes one from the list, and onCleared is raised when a
 * check finds none left.
 */
#include "game/missions/freeflight/FreeFlightMission.h"

#include "engine/scene/Type.h"

namespace talvoran::FreeFlight {

void FreeFlightMission::Describe(Type<FreeFlightMission>& type) {
    type.Base<Mission>()
        .Field<&FreeFlightMission::onBeginMission>()
        .Field<&FreeFlightMission::onCleared>()
        .Field<&FreeFlightMission::waypoints>()
        .Operation("WaypointReached", &FreeFlightMission::WaypointReached);
}
TALVORAN_COMPONENT(FreeFlightMission);

void FreeFlightMission::WaypointReached(Ref<Object> wpt) {
    waypoints.Remove(wpt);
    CheckMissionEnd();
}

// Also raises onCleared for a list that was empty from the start.
void FreeFlightMission::CheckMissionEnd() {
    if (waypoints.empty()) onCleared();
}

}  // namespace talvoran::FreeFlight
