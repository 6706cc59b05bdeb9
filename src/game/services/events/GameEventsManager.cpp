/*
 * Turns what happens in the game into analytics events, and passes missions, purchases and kills
 * on to the game services for achievements. Plain events go straight to Send, while those about a
 * mission pass through SendAttempt or SendResult, which add the control type and the state of the
 * ammunition. Kills reach only the game services and log no event. The one state kept between
 * calls is the run of failures of a single mission, which MissionFailed and Died both feed through
 * CountFailure.
 */
#include "game/services/events/GameEventsManager.h"

#include "engine/scene/Routine.h"
#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/weapons/WeaponManager.h"

namespace talvoran {

namespace {

using Corvane::Analytics::Parameters;
using Name = GameEventsManager::Name;

// The single way out to the analytics for all events below; the empty default serves those that
// carry no parameters.
void Send(Name event, const Parameters& parameters = {}) {
    Corvane::Analytics::AnalyticsManager::Instance().LogEvent(event, parameters);
}

std::string YesNo(bool flag) { return flag ? "yes" : "no"; }

// Without a weapon manager, the answer is false and the manager is not asked.
bool IsAmmoDepleted() { return WeaponManager::Instance() && WeaponManager::IsAmmoDepleted(); }

// For callers that have only names at hand and no MissionResult. The mission's id arrives as text
// here, whereas SendResult converts it from a number.
void SendAttempt(Name event, Name missionID, Name missionName, Name airplaneName) {
    Send(event, {{"mission_id", missionID},
                 {"mission_name", missionName},
                 {"airplane", airplaneName},
                 {"control_type", MissionResult::GetcontrolTypeName()},
                 {"ammo_depleted", IsAmmoDepleted()}});
}

/// The event's own parameters stand between those of the mission and those of the controls.
void SendResult(Name event, const MissionResult& mr, const Parameters& own) {
    Parameters all = {{"mission_id", std::to_string(mr.missionID)}, {"mission_name", mr.missionName}};
    all.insert(all.end(), own.begin(), own.end());
    // The controls and the ammunition are read now and not taken from the result, so an event that
    // is sent late describes the state at sending, not at the end of the mission.
    all.emplace_back("control_type", MissionResult::GetcontrolTypeName());
    all.emplace_back("is_using_advanced_controls", YesNo(StateKeeper::Instance().advancedControls));
    all.emplace_back("ammo_depleted", IsAmmoDepleted());
    Send(event, all);
}

}  // namespace

/// Reports an empty completion when it starts, to try the game services. It comes with the boot, before the
/// profiles are read, so it waits for a profile to report for.
class GameEventsTest : public Component {
    void Started() override { StartRoutine(Report()); }

    Routine Report() {
        co_await Until([] { return bool(ContainerPlayers::CurrentSelected()); });
        const MissionResult result;
        // Having no mission name, this result stops in MissionCompleted after the game services
        // and logs no analytics event. The pointer to the local is enough, since the call does not
        // keep it.
        GameEventsManager::Instance().MissionCompleted(&result);
    }
};
TALVORAN_COMPONENT(GameEventsTest);

// Here and below, the event names and parameter keys are what the analytics tell events apart by,
// so a changed spelling starts a new event instead of continuing the old one.
void GameEventsManager::OpenedGame() { Send("opened_game"); }
void GameEventsManager::QuitGame() { Send("quit_game"); }
void GameEventsManager::SelectedGameMode(Name gameMode) { Send("selected_game_mode", {{"game_mode", gameMode}}); }
void GameEventsManager::SelectedProfile(int profile) { Send("selected_profile", {{"profile", profile}}); }
void GameEventsManager::ClearedProfile(int profile) { Send("cleared_profile", {{"profile", profile}}); }
void GameEventsManager::ChoosedControlType(Name control_type) {
    Send("choosed_control", {{"control_type", control_type}});
}
void GameEventsManager::LoggedInGooglePlay() { Send("logged_in_gplay"); }
void GameEventsManager::OpenedAboutScreen() { Send("opened_about_screen"); }
void GameEventsManager::OpenedInternalAdMessage(Name url) { Send("opened_internal_ad", {{"url", url}}); }

void GameEventsManager::ChoosedCampaign(Name campaign) { Send("choosed_campaign", {{"campain_name", campaign}}); }
void GameEventsManager::FinishedCampaign(Name campaign) { Send("finished_campaign", {{"campain_name", campaign}}); }
void GameEventsManager::ChoosedMission(Name missionID, Name missionName) {
    Send("choosed_mission", {{"mission_id", missionID}, {"mission_name", missionName}});
}
void GameEventsManager::SkippedBreafing() { Send("skipped_briefing"); }
void GameEventsManager::SelectedAirplane(Name airplane_name) {
    Send("selected_airplane", {{"airplane_name", airplane_name}});
}
void GameEventsManager::NotEnoughtMoneyToBuy(Name airplane_name) {
    Send("not_enough_money_to_buy", {{"airplane_name", airplane_name}});
}
void GameEventsManager::TriedToBuyLockedAirplane(Name airplane_name) {
    Send("tried_to_buy_locked_airplane", {{"airplane_name", airplane_name}});
}
void GameEventsManager::PressedTakeOff() { Send("pressed_take_off"); }
void GameEventsManager::PopupBoostedShow() { Send("pop_up_boosted_show"); }
void GameEventsManager::WentToMissionWithoutAmmo() { Send("went_to_mission_without_ammo"); }

// One purchase goes two ways: to the game services for achievements and to the analytics as an
// event.
void GameEventsManager::BoughtAirplane(Name airplane_name) {
    GameServices.AirplaneBought(airplane_name);
    Send("bought_airplane", {{"airplane_name", airplane_name}});
}

void GameEventsManager::BeganMission(const MissionResult& mr) {
    SendResult("began_mission", mr, {{"mission_rank", mr.rank}, {"airplane", mr.airplaneName}});
}

// Null is logged and nothing else happens. Otherwise the game services come first and the
// analytics last, as only the analytics need a mission name.
void GameEventsManager::MissionCompleted(const MissionResult* mr) {
    if (!mr) return Log::Error("Mission Result null");
    GameServices.MissionCompleted(mr->missionID);
    // A mission may carry an achievement of its own, which is unlocked in addition to whatever the
    // services make of the mission's id.
    if (!mr->achievementID.empty()) GameServices.UnlockAchievement(mr->achievementID);
    if (mr->missionName.empty()) return;
    // A named result needs a selected profile, because the score is read from it without a check.
    // The total is the score at this moment, so it contains mission_money only if the caller has
    // paid that out before.
    SendResult("mission_completed", *mr,
               {{"mission_rank", mr->rank},
                {"mission_money", mr->receivedMoney},
                {"total_money", ContainerPlayers::CurrentSelected()->Score()},
                {"airplane", mr->airplaneName}});
}

// Counts repeats and not failures: losing A three times gives 0, 1, 2, then losing B gives 0, and
// losing A again also gives 0. Missions are told apart by name, and an empty name leaves both the
// count and the remembered name as they were.
void GameEventsManager::CountFailure(Name missionName) {
    if (missionName.empty()) return;
    consecutiveFailures = missionName == lastFailedMissionName ? consecutiveFailures + 1 : 0;
    lastFailedMissionName = missionName;
}

// A result without a name is neither counted nor sent. The count is brought up to date before the
// event goes out.
void GameEventsManager::MissionFailed(const MissionResult& mr) {
    if (mr.missionName.empty()) return;
    CountFailure(mr.missionName);
    SendResult("mission_failed", mr,
               {{"airplane", mr.airplaneName},
                {"lost_airplane", YesNo(mr.lostAirplane)},
                {"failed_to_protect_target", YesNo(mr.failedToProtectedTarget)}});
}

// Unlike MissionFailed, this sends its event even when the mission has no name; CountFailure then
// ignores the empty name.
void GameEventsManager::Died(Name missionName, Name airplaneName) {
    Send("died", {{"mission_name", missionName}, {"airplane", airplaneName}});
    CountFailure(missionName);
}

// This and the four below only log an event; they leave the count of failures alone.
void GameEventsManager::DivedDown(Name id, Name mission, Name airplane) {
    SendAttempt("dived_down", id, mission, airplane);
}
void GameEventsManager::RetriedMissionFailed(Name id, Name mission, Name airplane) {
    SendAttempt("retried_mission_failed", id, mission, airplane);
}
void GameEventsManager::DidNotRetriedMissionFailed(Name id, Name mission, Name airplane) {
    SendAttempt("did_not_retried_mission_failed", id, mission, airplane);
}
void GameEventsManager::QuitMission(Name id, Name mission, Name airplane) {
    SendAttempt("quitted_mission", id, mission, airplane);
}
void GameEventsManager::SkippedMission(Name id, Name mission, Name airplane) {
    SendAttempt("skipped_mission", id, mission, airplane);
}

void GameEventsManager::EnemyKilled(Ref<EnemyKilledEvent> info) {
    if (StateKeeper::Instance().isOnTutorial()) return;
    // Absent or invalid details skip just the achievements tied to this enemy; the kill still
    // counts as a generic one at the end.
    if (info && info->IsValid()) {
        for (const Ref<AchievementsInfo>& record : info->achievements) {
            // With several steps, the whole ladder goes over in one call, because the services
            // choose the rung to advance. Otherwise each id stands for itself: a record with three
            // ids makes three calls.
            if (record->isMultipleSteps)
                GameServices.EnemyKilledStep(record->AchievementIDs());
            else
                for (const std::string& id : record->AchievementIDs()) GameServices.KeyEnemyKilled(id);
        }
    }
    GenericEnemyKilled();
}

// The start and the end of the tutorial use the event names that the analytics backend defines,
// unlike the texts written out elsewhere here.
void GameEventsManager::TutorialBegin() { Send(backends::AnalyticsSink::EventTutorialBegin); }
void GameEventsManager::TutorialComplete() { Send(backends::AnalyticsSink::EventTutorialComplete); }
void GameEventsManager::TutorialAbandoned(Name tutorial_state) {
    Send("tutorial_exit", {{"tutorial_state", tutorial_state}});
}
void GameEventsManager::SkippedTutorialState(Name tutorial_state) {
    Send("tutorial_skipped_state", {{"tutorial_state", tutorial_state}});
}

}  // namespace talvoran
