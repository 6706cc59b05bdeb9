/*
 * Settles how a mission ends and what follows the player's death. Wins and failures pass through
 * `AcceptOutcome`, which takes the first one, writes it to the current mission's result and
 * refuses the rest. The stage then closes after a delay, or the next scene is loaded at once. A
 * death outside a landing scene can open the continue offer, whose callbacks restore the aircraft,
 * give up, skip the mission or restart it. `missionEnded`, `stageEnded` and `leaving` keep late
 * calls from ending or leaving the scene twice.
 */
#include "engine/scene/Scenes.h"
#include "game/app/StateKeeper.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/missions/ConfirmDialog.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StaticMethods.h"
#include "game/missions/landing/LandingManager.h"
#include "game/missions/objectives/TimeCountDown.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/missions/results/EndMission.h"
#include "game/presentation/targets/EnemyController.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/coins/Rentals.h"
#include "game/services/coins/ui/IngameRetryCoins.h"
#include "game/services/events/GameEventsManager.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/AmmoPool.h"

// How a mission ends: its outcome, the player's death, and the ways on from both.
namespace talvoran {

namespace {

constexpr float DiveWindow =
    7;  ///< seconds after the start in which a dive into the ground points to a bad calibration

MissionResult& Result() { return *ContainerPlayers::CurrentSelected()->CurrentMission(); }

void DestroyTagged(std::string_view tag) {
    for (const Ref<Object>& object : Object::FindAllWithTag(tag)) object->Destroy();
}

}  // namespace

// The gate for wins and failures: a caller that gets false must do nothing more. The flag is set
// before anything else is called, so an outcome reported from inside one of these calls is
// refused.
bool GameController::AcceptOutcome(bool success) {
    if (missionEnded || leaving) return false;
    missionEnded = true;
    // The clock runs while the offer is open, so an outcome can arrive during it. The offer is
    // then withdrawn and the scene resumed before the stage closes.
    if (IngameRetryCoins::IsOpen()) {
        IngameRetryCoins::Instance().Withdraw();
        CloseContinueOffer();
    }
    if (const auto countDown = TimeCountDown::Instance()) countDown->Disable();
    loadLevel = MissionScreenName;
    // Stored before the failure event below, which is handed this same result.
    Result().success = success;
    if (success)
        WeaponManager::Instance()->ResetBoost();
    else
        GameEventsManager::Instance().MissionFailed(Result());
    // A win and a failure both use up a rental play. `MissionSkipped` does not come through here
    // and ticks for itself, while `Retry` does not tick.
    TickRental();
    return true;
}

// `delay` is in seconds: 8 after a normal win, 3 after a normal failure, 0.1 or 0 for the instant
// ones. A refused outcome neither logs nor starts a second countdown.
void GameController::Close(bool win, float delay, std::string_view logLine) {
    if (!AcceptOutcome(win)) return;
    Log::Info(logLine);
    StartRoutine(StaticMethods::Die(delay, win));
}

void GameController::MissionCompleted() { Close(true, 8, "MissionCompleted"); }

void GameController::MissionInstantCompleted() { Close(true, 0.1f, "Instant MissionCompleted"); }

void GameController::MissionFailed() {
    onMissionFailed();
    Close(false, 3, "Mission Faield");
}

void GameController::MissionInstantFailed() { Close(false, 0, "Instant Mission Faield"); }

// Skips `Close`, so no end screen is scheduled. `Load` follows directly, with `loadLevel` already
// set by `AcceptOutcome`.
void GameController::MissionInstantFailAndLoad() {
    if (!AcceptOutcome(false)) return;
    LeaveTutorialUnfinished();
    Load(false);
}

void GameController::TickRental() {
    AirplaneRental::Instance().RentalTick(PlaneManager::Instance()->Airplane());
    MissionRental::Instance().RentalTick(ContainerPlayers::CurrentSelected()->SelectedMission().As<Mission>());
}

void GameController::EndStage() {
    // `exchange` marks the stage as ended and returns the old value, so a second call stops here.
    // If the scene is being left, the test stops earlier and the mark is not touched.
    if (leaving || std::exchange(stageEnded, true)) return;
    onMissionEnd();
    ClearMemory();
    EndMission::Instance()->MissionEnded();
}

void GameController::ClearMemory() {
    for (const char* tag : {"tiro", "water", "Terrain"}) DestroyTagged(tag);
    StartRoutine("ClearingMemory", ClearingMemory());
}

/// In stages, so that the end screen does not stutter.
Routine GameController::ClearingMemory() {
    // Particles go at once, enemies after one second, the inset camera's target after two and the
    // bullets after three.
    DestroyTagged("Particle");
    co_await Seconds(1);
    MissionManager::Instance()->CurrentMission()->DestroyEnemies();
    DestroyTagged("Enemy");
    co_await Seconds(1);
    // There may be no inset camera, or it may be following nothing.
    if (const auto inset = EnemyCameraControl::Instance(); inset && inset->current) inset->current->Owner().Destroy();
    co_await Seconds(1);
    AmmoPool::Instance()->DestroyBullets();
}

// A landing scene handles the crash itself, and nothing below runs there. Elsewhere the loss is
// recorded even after a win, but a won mission stops there. One that has already failed still gets
// the dive check, but no continue offer.
void GameController::Dead() {
    if (LandingManager::IsLandingScene()) return LandingManager::Instance()->AirplaneExploded();
    if (leaving) return;
    Result().lostAirplane = true;
    GameEventsManager::Instance().Died(missionName, airplaneName);
    if (Result().success) return;
    CheckDiveDown();
    if (!missionEnded) CheckRetryCoins();
}

void GameController::CheckDiveDown() {
    // A dive that ends 5 seconds after the start counts; at exactly 7 it no longer does.
    if (Time::Now() - MissionManager::Instance()->StartTime() >= DiveWindow ||
        !AirplaneMotion::Instance()->HasDivedDown())
        return;
    Log::Info("Dive down");
    StateKeeper::Instance().calibAccelThisSession = false;
    GameEventsManager::Instance().DivedDown(missionID, missionName, airplaneName);
}

void GameController::CheckRetryCoins() {
    PauseElements();
    // Must follow `PauseElements`, so that the running clock is what remains in force.
    Time::SetScale(1);  // for the offer's fade and countdown
    SetEnabled(false);

    // Each of these callbacks closes the offer first, which enables the controller and unpauses
    // the scene before the chosen way on is taken.
    const Callback restore = [this] {
        firstPause = true;  // the focus comes back from an ad
        CloseContinueOffer();
        ResetAirplane();
    };
    // The failure branch of `AcceptOutcome` leaves the weapon boost alone, so it is reset here.
    const Callback giveUp = [this] {
        CloseContinueOffer();
        MissionInstantFailAndLoad();
        WeaponManager::Instance()->ResetBoost();
    };
    const Callback skip = [this] {
        CloseContinueOffer();
        MissionSkipped();
        WeaponManager::Instance()->ResetBoost();
    };
    const Callback restart = [this] {
        CloseContinueOffer();
        Retry();
    };
    // Free flight passes no restore callback, which leaves giving up, skipping and restarting.
    const bool freeFlight = MissionManager::Instance()->CurrentMission()->type == MissionType::FREEFLIGHT;
    // True from the second failure in a row.
    const bool stuck = GameEventsManager::Instance().ConsecutiveMissionsFailed() > 1;
    IngameRetryCoins::Instance().Show(stuck, freeFlight ? nullptr : restore, giveUp, skip, restart, true);
}

void GameController::CloseContinueOffer() {
    SetEnabled(true);
    Unpause();
}

// Undoes the mark that `Dead` left on the result, but records the restoring, which
// `IsAirplaneReseted` reports. Listeners are told last, once the aircraft is back and briefly
// invincible.
void GameController::ResetAirplane() {
    Result().lostAirplane = false;
    *isAirplaneReseted = true;
    AirplaneMotion::Instance()->Reset();
    AirplaneMotion::Instance()->SetTemporalyInvencibility(1);
    onRestoredAirplane();
}

// A skip is no outcome: `AcceptOutcome` is not called and `success` is not written. The target
// scene and the rental tick, which it would have handled, are therefore repeated here.
void GameController::MissionSkipped() {
    if (const auto radio = AvatarPlayback::Instance()) radio->Disable();
    loadLevel = MissionScreenName;
    ContainerPlayers::CurrentSelected()->SkippedMission();
    TickRental();
    LeaveTutorialUnfinished();
    Load(true);
}

void GameController::CheckRetry(Callback denied) {
    AD::AdmobManager::Instance()->Show(retryBannerInfo);
    // Kept because the answer comes later; `DeniedRetry` runs it if it is not empty.
    deniedCallback = std::move(denied);
    confirmDial->Confirm(
        Localization::GlobalStr("ING_RETRY"), [this] { Retry(); }, [this] { DeniedRetry(); });
}

void GameController::Retry() {
    // From here on `AcceptOutcome`, `EndStage` and `Dead` turn calls away, so nothing can end the
    // mission while the scene reloads.
    leaving = true;
    AD::AdmobManager::Instance()->Hide(retryBannerInfo);
    if (paused) Unpause();
    GameEventsManager::Instance().RetriedMissionFailed(missionID, missionName, airplaneName);
    WeaponManager::Instance()->Retry();
    Scenes::Load(Scenes::ActiveName());
}

void GameController::DeniedRetry() {
    AD::AdmobManager::Instance()->Hide(retryBannerInfo);
    WeaponManager::Instance()->ResetBoost();
    GameEventsManager::Instance().DidNotRetriedMissionFailed(missionID, missionName, airplaneName);
    LeaveTutorialUnfinished();
    if (deniedCallback) deniedCallback();
}

}  // namespace talvoran
