/*
 * Runs a timed course of gates. At the start the gates are linked in order, and the first is
 * activated and shown on the compass. Each gate then reports to `WaypointReached`, which takes it
 * off the list, brings on the next and updates score and counter. `waypoints` therefore shrinks as
 * the course is flown, while `totalWpts` keeps the full number; the empty list ends the mission,
 * and `CalcRank` turns the time into a rank.
 */
#include "game/missions/freeflight/FreeFlightManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Text.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/results/ScoreManager.h"
#include "game/presentation/targets/TargetArrows.h"

namespace talvoran {

namespace {

// The compass is optional: without one in the scene this does nothing.
void PointCompassAt(const WaypointFreeFlight& waypoint) {
    if (const auto compass = ArrowPointerController::Instance()) compass->PointToTarget(waypoint.Owner());
}

}  // namespace

void FreeFlightManager::Describe(Type<FreeFlightManager>& type) {
    using Self = FreeFlightManager;
    // After the aircraft and the compass, which it sets up.
    type.Order(30)
        .Field<&Self::timer>()
        .Field<&Self::timerText>()
        .Field<&Self::wptCounterText>()
        .Field<&Self::timerPanel>()
        .Field<&Self::wptPanel>()
        .Field<&Self::waypointScore>()
        .Field<&Self::getChildTransfs>()
        .Field<&Self::parentWaypointTransf>()
        .Field<&Self::setPosToFirstWaypoint>()
        .Field<&Self::wptForwardDistance>()
        .Field<&Self::waypoints>()
        .Field<&Self::onWaypointReached>()
        .Field<&Self::onCleared>()
        .Operation("MissionCleared", &Self::MissionCleared)
        .Operation("Disable", &Self::Disable);
}
TALVORAN_COMPONENT(FreeFlightManager);

// Gates found under the parent are added behind those already listed, and the resulting order is
// the order of the course.
void FreeFlightManager::Started() {
    if (getChildTransfs && parentWaypointTransf)
        for (const Ref<WaypointFreeFlight>& gate : WaypointFreeFlight::ChildrenOf(*parentWaypointTransf))
            waypoints.push_back(gate);
    // A course needs two gates, since both the first and the second are prepared below. With
    // fewer, neither the timer nor the counter is started.
    if (waypoints.Count() < 2) return;

    totalWpts = waypoints.Count();
    for (int i = 0; i < totalWpts; ++i) {
        if (i + 1 < totalWpts) waypoints[i]->next = waypoints[i + 1];
        waypoints[i]->Deactivate();
        waypoints[i]->reachedWaypoint.Subscribe(this, &FreeFlightManager::WaypointReached);
    }
    waypoints[0]->Activate();
    waypoints[1]->PreActivate();
    PointCompassAt(*waypoints[0]);

    timer->Play();
    StartRoutine("UpdateTimer", UpdateTimer());
    GameController::Instance()->onMissionFailed.Subscribe(this, &FreeFlightManager::Disable);
    UpdateWptsTxt();

    if (!setPosToFirstWaypoint) return;
    const Object& first = waypoints[0]->Owner();
    MoverController& mover = *MoverController::Instance();
    // Puts the aircraft out in front of the first gate, looking back at it: a gate at the origin
    // with forward (0, 0, 1) and a distance of 200 gives (0, 0, 200).
    mover.Owner().SetPosition(first.Position() + first.Forward() * wptForwardDistance);
    mover.Owner().LookAt(first.Position());
    // Only after the move, so that the stored start is the new place.
    mover.StoreStartTransf();
    AirplaneMotion::Instance()->JumpToBody();
}

Routine FreeFlightManager::UpdateTimer() {
    while (true) {
        timerText->text = GetFormatedTime();
        co_await Seconds(0.5f);
    }
}

void FreeFlightManager::UpdateWptsTxt() { wptCounterText->text = Format("{0:D2}/{1:D2}", currWpts, totalWpts); }

void FreeFlightManager::WaypointReached(Ref<WaypointFreeFlight> wpt) {
    // A gate that is no longer listed is ignored, so one reported twice scores and counts once.
    if (!waypoints.Remove(wpt)) return;
    wpt->ActivateNext();
    wpt->Deactivate();
    CheckMissionEnd();
    onWaypointReached();
    ScoreManager::Instance()->Scored(waypointScore);
    ++currWpts;
    UpdateWptsTxt();
    // The last gate is given no successor in `Started`, hence the test.
    if (wpt->next) PointCompassAt(*wpt->next);
}

void FreeFlightManager::CheckMissionEnd() {
    if (waypoints.empty()) MissionCleared();
}

void FreeFlightManager::MissionCleared() {
    onCleared();
    StopRoutine("UpdateTimer");
    // Stopped before the time is logged.
    timer->Pause();
    Log::Info("Course flown in {} s", GetTime());
    timerPanel->SetActive(false);
    wptPanel->SetActive(false);
    GameController::Instance()->MissionCompleted();
}

// A time up to `topTime` earns the full rank; beyond it the rank falls with the cube of the ratio.
// With a top time of 60 and 8 ranks, 120 seconds gives 0.5, cubed 0.125, so rank 1.
int FreeFlightManager::CalcRank(int totalRanks) const {
    constexpr float DefaultTopTime = 85;
    const float top = MissionManager::Instance()->currentMission->topTime;
    if (GetTime() <= top) return totalRanks;
    // Without a positive top time the default stands in, which also keeps the ratio above zero.
    const float ratio = (top > 0 ? top : DefaultTopTime) / GetTime();
    const float proportion = ratio * ratio * ratio;
    const int rank = ToInt(proportion * static_cast<float>(totalRanks));
    Log::Info("Prop: {} Rank: {}", proportion, rank);
    // The default can give a ratio above 1: 68 seconds against 85 is 1.25, cubed about 1.95, which
    // would exceed the highest rank.
    return std::min(rank, totalRanks);
}

}  // namespace talvoran
