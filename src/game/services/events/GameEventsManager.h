#pragma once

#include <string>

#include "game/core/Singleton.h"
#include "game/enemies/EnemyKilledEvent.h"
#include "game/profile/MissionResult.h"
#include "game/services/events/GPlay.h"

namespace talvoran {

/// The one place where the game reports what the player does. It turns that into analytics events and achievements.
class GameEventsManager : public Corvane::Core::ASingleton<GameEventsManager> {
public:
    using Name = const std::string&;

    IZVGameServices& GameServices = GPlay::Instance();

    /// How often the same mission has been failed again in a row: 0 after the first failure.
    int ConsecutiveMissionsFailed() const { return consecutiveFailures; }

    void OpenedGame();
    void QuitGame();
    void SelectedGameMode(Name gameMode);
    void SelectedProfile(int profile);
    void ClearedProfile(int profile);
    void ChoosedControlType(Name control_type);
    void LoggedInGooglePlay();
    void OpenedAboutScreen();
    void OpenedInternalAdMessage(Name url);

    void ChoosedCampaign(Name campaign);
    void FinishedCampaign(Name campaign);
    void ChoosedMission(Name missionID, Name missionName);
    void SkippedBreafing();
    void SelectedAirplane(Name airplane_name);
    void BoughtAirplane(Name airplane_name);
    void NotEnoughtMoneyToBuy(Name airplane_name);
    void TriedToBuyLockedAirplane(Name airplane_name);
    void PressedTakeOff();
    void PopupBoostedShow();
    void WentToMissionWithoutAmmo();

    void BeganMission(const MissionResult& mr);
    void MissionCompleted(const MissionResult* mr);
    void GotFiveStar() { GameServices.GotFiveStar(); }
    void MissionFailed(const MissionResult& mr);
    void Died(Name missionName, Name airplaneName);
    void DivedDown(Name missionID, Name missionName, Name airplaneName);
    void RetriedMissionFailed(Name missionID, Name missionName, Name airplaneName);
    void DidNotRetriedMissionFailed(Name missionID, Name missionName, Name airplaneName);
    void QuitMission(Name missionID, Name missionName, Name airplaneName);
    void SkippedMission(Name missionID, Name missionName, Name airplaneName);
    /// `info` may be absent. Kills in the tutorial do not count.
    void EnemyKilled(Ref<EnemyKilledEvent> info);
    void GenericEnemyKilled() { GameServices.GenericEnemyKilled(); }

    void TutorialBegin();
    void TutorialComplete();
    void TutorialAbandoned(Name tutorial_state);
    void SkippedTutorialState(Name tutorial_state);

private:
    void CountFailure(Name missionName);

    std::string lastFailedMissionName;
    int consecutiveFailures = 0;
};

}  // namespace talvoran
