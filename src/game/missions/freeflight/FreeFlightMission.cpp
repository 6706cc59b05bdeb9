#include "game/missions/freeflight/FreeFlightMission.h"

#include "engine/scene/Type.h"

namespace talvoran::FreeFlight {

void FreeFlightMission::Describe(Type<FreeFlightMission>& type) {
    type.Base<Mission>()
        .Field("onBeginMission", &FreeFlightMission::onBeginMission)
        .Field("onCleared", &FreeFlightMission::onCleared)
        .Field("waypoints", &FreeFlightMission::waypoints)
        .Operation("WaypointReached", &FreeFlightMission::WaypointReached);
}
TALVORAN_COMPONENT(FreeFlightMission);

void FreeFlightMission::WaypointReached(Ref<Object> wpt) {
    waypoints.Remove(wpt);
    CheckMissionEnd();
}

void FreeFlightMission::CheckMissionEnd() {
    if (waypoints.empty()) onCleared();
}

}  // namespace talvoran::FreeFlight
