/*
 * Drives an approach from setup to payout. SetupAndStart picks a spline, lays and links the gates
 * and works out the bonus; FinishedIntro then places the aircraft and reveals the first gates.
 * From there gate events move the course on through WaypointReached, while leaving the area or
 * crashing goes through Reset and ApplyPenalty back to the first gate. The last gate and the
 * autopilot both end in ReachedFinal, which pays currentScore once. The gate list runs from the
 * runway outwards, so flying goes from the highest index down to 0.
 */
#include "game/missions/landing/LandingManager.h"

#include "engine/Engine.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "game/app/parts/VarHolder.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/missions/GameController.h"
#include "game/missions/events/ObjectSwitches.h"
#include "game/missions/freeflight/WaypointFreeFlight.h"
#include "game/missions/landing/PenaltyWindow.h"
#include "game/missions/landing/SplineSelector.h"
#include "game/missions/results/ScoreWindow.h"
#include "game/missions/splines/DistanceNorm.h"
#include "game/missions/splines/SplineCopies.h"
#include "game/missions/splines/SplinePathFollower.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/effects/FadeInOut.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/music/MusicController.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

namespace {

constexpr float RunUp = 600;        ///< metres from the start to the first gate
constexpr float TriggerLead = 200;  ///< metres
constexpr const char* ResetCall = "ResetExplodedAirplane";

void FadeIn() {
    if (FadeInOut::Instance()) FadeInOut::Instance()->fadeIn();
}

void ShowGameplay(bool shown) {
    if (SetGameplayObjectsActive::Instance()) SetGameplayObjectsActive::Instance()->SetActive(shown);
}

void ResetCameraRig() {
    if (FollowAirplane::Instance()) FollowAirplane::Instance()->Reset();
}

}  // namespace

void LandingManager::Describe(Type<LandingManager>& type) {
    using Self = LandingManager;
    type.Field<&Self::getChildTransfs>()
        .Field<&Self::invertOrder>()
        .Field<&Self::parentWaypointTransf>()
        .Field<&Self::waypoints>()
        .Field<&Self::triggerTransf>()
        .Field<&Self::splineSelector>()
        .Field<&Self::instantiator>()
        .Field<&Self::pathFollower>()
        .Field<&Self::distanceGauge>()
        .Field<&Self::scoreWindow>()
        .Field<&Self::penaltyWindow>()
        .Field<&Self::onSetup>()
        .Field<&Self::onIntro>()
        .Field<&Self::onFinishedIntro>()
        .Field<&Self::onWaypointReached>()
        .Field<&Self::onCleared>()
        .Field<&Self::onFinished>()
        .Field<&Self::onLeftPath>()
        .Field<&Self::onEngageAutoPilot>()
        .Field<&Self::activeWpts>()
        .Field<&Self::landingBonus>()
        .Field<&Self::penalty>()
        .Field<&Self::bonusPercentage>()
        .Field<&Self::airplaneSpeed>()
        .Field<&Self::airplaneEndSpeed>()
        .Field<&Self::reduceSpeedOverDistance>()
        .Field<&Self::easingFunc>()
        .Field<&Self::bgMusicVolume>()
        .Field<&Self::skipIntro>()
        .Field<&Self::debugSpline>()
        .Field<&Self::splineDebugIndex>()
        .Operation("SetupAndStart", &Self::SetupAndStart)
        .Operation("FinishedIntro", &Self::FinishedIntro)
        .Operation("Reset", &Self::Reset)
        .Operation("Finish", &Self::Finish)
        .Operation("EngageAutoPilot", &Self::EngageAutoPilot)
        .Operation("AirplaneLeftArea", &Self::AirplaneLeftArea)
        .Operation("ReachedFinal", &Self::ReachedFinal);
}
TALVORAN_COMPONENT(LandingManager);

std::string LandingManager::GetLandingSceneForAirplane(const AirplaneMetadata& airplane) {
    return airplane.carrierLanding ? "LandingCarrier1" : "LandingAirport1";
}
std::string LandingManager::GetTakeOffSceneForAirplane(const AirplaneMetadata& airplane) {
    return airplane.carrierLanding ? "TakeOffCarrier1" : "TakeOffAirport1";
}

std::string LandingManager::GetDifficultyAsString() {
    const Ref<MissionResult> result = ContainerPlayers::CurrentSelected()->CurrentMission();
    // Without a current attempt the easy paths are used. The result is the key that SplineSelector
    // looks up, so the three words must match its group names.
    if (!result || result->difficult == Difficult::EASY) return "easy";
    return result->difficult == Difficult::MEDIUM ? "medium" : "hard";
}

std::string LandingManager::GetFinalBonusAsStr() const { return "$" + ToText(currentScore, "N2"); }
float LandingManager::GetPathDistance() const { return waypoints.Count() >= 2 ? _spline->GetLength(6) : 0; }
bool LandingManager::SkipsIntro() const { return skipIntro && Engine::IsDeveloper(); }

void LandingManager::SetMusicVolume() const {
    if (MusicController::Instance()) MusicController::Instance()->SetVolume(bgMusicVolume);
}

void LandingManager::Started() {
    if (HUD::Instance()) HUD::Instance()->SetHudCanvasActive(false);
}

void LandingManager::SetupAndStart() {
    FadeIn();
    StartRoutine("WaitAndSetup", WaitAndSetup());
}

Routine LandingManager::WaitAndSetup() {
    _spline = debugSpline && Engine::IsDeveloper() ? splineSelector->GetSpline(splineDebugIndex)
                                                   : splineSelector->GetRandomForKey(GetDifficultyAsString());
    SetupWaypoints();
    const int reward = ContainerPlayers::CurrentSelected()->ReceivedMoneyOnLastMission();
    const int share = ToInt(static_cast<float>(reward) * bonusPercentage);
    // A reward of 30000 at 0.3 starts the bonus at 9000; a share of 0 takes landingBonus instead,
    // and a negative one is raised to 0.
    currentScore = std::max(share == 0 ? landingBonus : share, 0);
    co_await Seconds(0.1f);

    HUD::Instance()->HideAllButMoveStats();
    onSetup();
    GameController::Instance()->HideAndDisableRadarUI(true);
    if (SkipsIntro()) {
        FinishedIntro();
    } else {
        onIntro();
        ShowGameplay(false);
    }
    SetMusicVolume();
}

void LandingManager::SetupWaypoints() {
    instantiator->spline = _spline;
    // A spline may carry its own gate count; without one, the instantiator keeps the count it has.
    if (const Ref<VarHolder> gateCount = _spline ? _spline->Get<VarHolder>() : nullptr)
        instantiator->totalInstance = gateCount->getSingleInt();
    instantiator->InstantiateAll();
    if (getChildTransfs && parentWaypointTransf) {
        for (const Ref<WaypointFreeFlight>& gate : WaypointFreeFlight::ChildrenOf(*parentWaypointTransf)) {
            // Index 0 must be the runway's gate. With invertOrder each child goes in at the front,
            // so children A, B, C in flying order become C, B, A.
            waypoints.insert(invertOrder ? waypoints.begin() : waypoints.end(), gate);
            gate->Deactivate();
        }
    }
    if (waypoints.Count() < 2) return;
    waypoints[0]->reachedWaypoint.Subscribe(this, &LandingManager::ReachedFinalWaypoint);
    for (int i = 1; i < waypoints.Count(); ++i) {
        // Each gate points one index down, towards the runway: with 30 gates, 29 leads to 28 and 1
        // leads to 0.
        waypoints[i]->next = waypoints[i - 1];
        waypoints[i]->reachedWaypoint.Subscribe(this, &LandingManager::WaypointReached);
    }
}

void LandingManager::FinishedIntro() {
    onFinishedIntro();
    GameController::Instance()->HideAndDisableRadarUI(true);
    ShowGameplay(true);
    SetAirplaneStartPos();
    StartLandingPath();
    distanceGauge->Owner().SetActive(true);
    FadeIn();
    MoverController::Instance()->ReactivateAltitudeMeasurement();
}

void LandingManager::SetAirplaneStartPos() {
    if (waypoints.empty()) return;
    // The last entry is the first gate to be flown. For one at z 5000 facing along +z, the start
    // is at z 4400, looking at the gate.
    const Object& first = waypoints.back()->Owner();
    const Vec3 start = first.Position() - RunUp * first.Forward();
    Log::Info("Position: ({}, {}, {})", start.x, start.y, start.z);
    MoverController& mover = *MoverController::Instance();
    mover.Owner().SetPosition(start);
    mover.Owner().SetRotation(LookRotation(first.Forward()));
    // Stored only after the move, so that the start on record is this one.
    mover.StoreStartTransf();
    AirplaneMotion::Instance()->JumpToBody();
    mover.throttle = airplaneSpeed;
}

void LandingManager::PlaceTrigger(const Object& gate, float ahead) {
    triggerTransf->SetPosition(gate.Position() + ahead * gate.Forward());
    triggerTransf->SetRotation(gate.Rotation());
}

void LandingManager::StartLandingPath() {
    if (waypoints.empty()) return;
    PlaceTrigger(waypoints.back()->Owner(), -TriggerLead);
    // After a Reset the earlier reveal may still be running, and two would overlap.
    StopRoutine("PathAnim");
    StartRoutine("PathAnim", PathAnim());
}

Routine LandingManager::PathAnim() {
    co_await Seconds(0.5f);
    // Nearest gate first: with 30 gates and activeWpts at 10, indexes 29 to 20 appear one by one.
    // A shorter course stops at 0.
    for (int i = waypoints.Count() - 1; i >= std::max(0, waypoints.Count() - activeWpts); --i) {
        waypoints[i]->Owner().SetActive(true);
        co_await Seconds(0.05f);
    }
}

void LandingManager::WaypointReached(Ref<WaypointFreeFlight> wpt) {
    wpt->Deactivate();
    onWaypointReached();
    ++currWpts;
    if (wpt->next) {
        PlaceTrigger(wpt->Owner(), TriggerLead);
        const int next = waypoints.IndexOf(wpt->next);
        // Keeps activeWpts gates in play. With 30 gates and 10 ahead, passing 29 makes next 28:
        // gate 19 is activated, and 18 is switched on too without touching its look or colliders.
        // Near the runway both lower bounds stay at 0.
        waypoints[std::max(0, next - activeWpts + 1)]->Activate();
        for (int i = std::max(0, next - activeWpts); i <= next; ++i) waypoints[i]->Owner().SetActive(true);
    } else {
        Log::Info("Dont have next");
    }
    // The share of gates not yet passed: 15 of 30 gives 0.5, and with linear easing a throttle
    // halfway between 70 and 150, which is 110.
    const float left = 1 - static_cast<float>(currWpts) / static_cast<float>(waypoints.Count());
    distanceGauge->SetDistanceNorm(left);
    if (reduceSpeedOverDistance)
        MoverController::Instance()->throttle = Lerp(airplaneEndSpeed, airplaneSpeed, Ease(easingFunc, left));
}

void LandingManager::ReachedFinalWaypoint(Ref<WaypointFreeFlight> wpt) {
    if (reachedFinal) return;
    wpt->Deactivate();
    Log::Info("Reached Final Waypoint");
    ReachedFinal();
}

void LandingManager::ReachedFinal() {
    // The last gate, the autopilot and the scene's wiring can all get here; the exchange lets only
    // the first one pay.
    if (std::exchange(reachedFinal, true)) return;
    // A crash just before the end may have a restart waiting, which would otherwise begin the
    // approach again and take a penalty after the result.
    CancelCalls(ResetCall);
    onCleared();
    ResetCameraRig();
    ShowGameplay(false);
    scoreWindow->Show(Localization::GlobalStr("LANDING_SUCCESS"), Localization::GlobalStr("LANDING_BONUS"),
                      GetFinalBonusAsStr(), [this] { Finish(); });
    ContainerPlayers::CurrentSelected()->AddScore(currentScore);
    Player::Save();
}

void LandingManager::Finish() {
    onFinished();
    GameController::Instance()->GoToMissionScreen();
}

// A pending restart means a crash is already being dealt with, so a second hit or leaving the area
// during the wait costs nothing more.
bool LandingManager::CanBePenalised() const { return !reachedFinal && !autoPilotEngaged && !IsCallPending(ResetCall); }

void LandingManager::AirplaneLeftArea() {
    if (!CanBePenalised()) return;
    Log::Info("Player left area");
    Reset();
    ApplyPenalty();
}

void LandingManager::AirplaneExploded() {
    if (!CanBePenalised()) return;
    // The check is made at the crash, not when the two seconds are over. Neither the autopilot nor
    // the finish can slip in between: EngageAutoPilot refuses while the call is pending, and
    // ReachedFinal cancels it.
    CallAfter(ResetCall, 2, [this] {
        Reset();
        ApplyPenalty();
    });
}

void LandingManager::ApplyPenalty() {
    onLeftPath();
    // The window does its own subtraction, so it needs the bonus from before the deduction.
    if (penaltyWindow) penaltyWindow->Show(currentScore, penalty);
    // Never below zero: 9000 less 10000 leaves 0.
    currentScore = std::max(0, currentScore - penalty);
}

// Leaves currentScore alone, so penalties from several attempts add up. Throttle, gate count and
// gauge go back to their opening values, since WaypointReached may have changed them.
void LandingManager::Reset() {
    FadeIn();
    for (const Ref<WaypointFreeFlight>& gate : waypoints) gate->Deactivate();
    AirplaneMotion::Instance()->Reset();
    AirplaneMotion::Instance()->SetTemporalyInvencibility(1);
    MoverController::Instance()->throttle = airplaneSpeed;
    MoverController::Instance()->ReactivateAltitudeMeasurement();
    StartLandingPath();
    HUD::Instance()->HideAllButMoveStats();
    currWpts = 0;
    distanceGauge->SetDistanceNorm(1);
}

void LandingManager::EngageAutoPilot() {
    if (!CanBePenalised()) return;
    autoPilotEngaged = true;
    onEngageAutoPilot();
    MoverController& mover = *MoverController::Instance();
    // The follower moves this same object from here on, so the player's control of it has to stop.
    mover.SetEnabled(false);
    mover.SetIsStart(false);
    ScreenInput::Instance()->ShowJoystick(false);
    parentWaypointTransf->SetActive(false);

    pathFollower->sendDirEvent = true;
    pathFollower->onDir.Subscribe(AirplaneMotion::Instance().Get(), &AirplaneMotion::SetRotationForDir);
    pathFollower->onNorm.Subscribe(distanceGauge.Get(), &DistanceNorm::SetDistanceNorm);
    pathFollower->onFinished.Subscribe(this, &LandingManager::ReachedFinal);
    // Distance over speed gives the time for the flight: 3000 m at 150 m/s is 20 seconds.
    pathFollower->Begin(GetPathDistance() / airplaneSpeed, _spline, mover.Owner(), true);
    ResetCameraRig();
    FadeIn();
}

void TakeOffManager::Describe(Type<TakeOffManager>& type) {
    // Reset, Finish and the other virtual operations registered by the base reach the overrides of
    // this class, since calls through member pointers stay virtual.
    type.Base<LandingManager>().Field<&TakeOffManager::onReset>().Operation("Intro", &TakeOffManager::Intro);
}
TALVORAN_COMPONENT(TakeOffManager);

void TakeOffManager::SetupAndStart() {
    CallAfter("WaitAndSetup", 0.1f, [this] {
        SkipsIntro() ? FinishedIntro() : Intro();
        SetMusicVolume();
    });
}

void TakeOffManager::Finish() { LoadingScreen::Instance().LoadSceneInstantShow("LoadingScreen"); }

}  // namespace talvoran
