#pragma once

#include "game/missions/Mission.h"

namespace talvoran::FreeFlight {

/// A mission without enemies. A scene may also use its own list of places to visit, in any order.
class FreeFlightMission : public Mission {
public:
    Event<> onBeginMission, onCleared;
    List<Ref<Object>> waypoints;

    void Setup() override { onBeginMission(); }
    void WaypointReached(Ref<Object> wpt);
    void CheckMissionEnd();

    static void Describe(Type<FreeFlightMission>& type);
};

}  // namespace talvoran::FreeFlight
