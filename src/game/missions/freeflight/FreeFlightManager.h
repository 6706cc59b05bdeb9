#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"
#include "game/app/parts/Timer.h"
#include "game/missions/freeflight/WaypointFreeFlight.h"

namespace talvoran {

class Text;

/// Runs a timed course: shows each gate in its turn, pays for it, and completes the mission at the last.
class FreeFlightManager : public Component, public SceneSingle<FreeFlightManager> {
public:
    Ref<Timer> timer;
    Ref<Text> timerText, wptCounterText;
    Ref<Object> timerPanel, wptPanel;
    int waypointScore = 15000;
    bool getChildTransfs = false;  ///< adds the children of `parentWaypointTransf` to the course
    Ref<Object> parentWaypointTransf;
    bool setPosToFirstWaypoint = false;
    float wptForwardDistance = 0;             ///< metres from the first gate to the start; negative is before it
    List<Ref<WaypointFreeFlight>> waypoints;  ///< those still to be flown
    Event<> onWaypointReached, onCleared;

    void WaypointReached(Ref<WaypointFreeFlight> wpt);
    void CheckMissionEnd();
    void MissionCleared();
    void Disable() { Owner().SetActive(false); }
    float GetTime() const { return timer->CurrentTime(); }
    std::string GetFormatedTime() const { return timer->CurrentTime_MM_SS(); }
    /// 0 to `totalRanks`, falling with the cube of the time over the mission's top time.
    int CalcRank(int totalRanks) const;

    static void Describe(Type<FreeFlightManager>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void UpdateWptsTxt();
    Routine UpdateTimer();

    int totalWpts = 0;
    int currWpts = 0;
};

}  // namespace talvoran
