#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"
#include "game/menus/kit/BackButton.h"
#include "game/services/ads/AdInfo.h"

namespace talvoran {

class AdMessage;
class AdjustAccelerometer;
class AudioSource;
class ConfirmDialog;
class EnemyAI;
class InGameMenu;
class InGameOptions;

/// Runs a mission scene from its first frame to the load of the next: sets the mission up, pauses and resumes, deals
/// with the player's death, and accepts one outcome. It is disabled, and so deaf to the back key and the window's
/// focus, while a menu or the continue offer is open and once the scene is being left.
class GameController : public ABackButtonHandler, public SceneSingle<GameController> {
public:
    Ref<ConfirmDialog> confirmDial;
    Ref<InGameMenu> inGameMenu;
    Ref<InGameOptions> inOptions;
    Ref<AdjustAccelerometer> adjustAccel;
    Ref<Object> crvnWindPref;  ///< the template of the house-ad popup
    AD::AdInfo optionsBannerInfo;
    AD::AdInfo retryBannerInfo;
    Ref<Object> eventSystem;
    Event<> onMissionFailed, onMissionEnd, onPause, onUnpause, onRestoredAirplane;

    /// Whether the aircraft has been restored in this scene, which costs a rank.
    static bool IsAirplaneReseted() { return *isAirplaneReseted; }
    bool IsPaused() const { return paused; }
    bool MissionEnded() const { return missionEnded; }
    static bool IsTutorial();

    void SetupMission();

    // Pausing.
    void TogglePause();
    void HandleBackButton() override;
    void Pause(bool showOptionsMenu);
    /// Freezes the scene without counting as paused.
    void PauseElements();
    void Unpause();
    void ShowInGameMenu();
    void ShowInGameOptions();
    void BackFromOptions();
    void AskQuit();
    void AccelAdjusted() { Unpause(); }
    static bool ShouldHideRadar();
    void HideRadar(bool hide);
    void HideAndDisableRadarUI(bool hide);
    void MuteAudio();
    void UnmuteAudio();
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool pauseStatus) override;

    // Leaving.
    void QuitGame();
    void Load(bool lockTime);
    void GoToMissionScreen();
    void FinishedMissionEndedStats() { GoToMissionScreen(); }

    // Outcomes. Only the first of a scene counts.
    void MissionCompleted();
    void MissionInstantCompleted();
    void MissionFailed();
    void MissionInstantFailed();
    /// Leaves without an end screen.
    void MissionInstantFailAndLoad();
    void TargetFriendDestroyed() { MissionFailed(); }
    /// Clears the stage and opens the end screen.
    void EndStage();
    void ClearMemory();

    // Death, and the ways on from it.
    void Dead();
    void CheckDiveDown();
    void CheckRetryCoins();
    void ResetAirplane();
    void MissionSkipped();
    void CheckRetry(Callback denied);
    void Retry();
    void DeniedRetry();

    void EnemyKilled();
    void ScoreEnemy(const EnemyAI& enemy);
    static void TickRental();
    void SetActiveEventSystem(bool active);
    void KeepEventSystemActivated(bool activated) { keepEventSystemOn = activated; }
    void ShowAd(Callback call, const std::string& title);
    void ShowLocalAd(Callback call, const std::string& title);
    void LoadInvertAxisFromRemoteConfig();

    static void Describe(Type<GameController>& type);

private:
    void Created() override;
    void Started() override;

    void SetUpLighting();
    void LogNotice(std::string_view notice, bool value) const;
    /// False when the scene already has its outcome, or is being left.
    bool AcceptOutcome(bool success);
    /// Accepts the outcome, and ends the stage `delay` seconds later.
    void Close(bool win, float delay, std::string_view logLine);
    void CloseContinueOffer();
    void LeaveTutorialUnfinished();
    Routine ConfigAccel();
    Routine LoadScene(bool lockTime);
    Routine ClearingMemory();

    static constexpr const char* MissionScreenName = "MissionScreen";
    static inline PerRun<bool> isAirplaneReseted;
    bool paused = false;
    bool missionEnded = false;
    bool stageEnded = false;
    bool leaving = false;  ///< the next scene has been asked for
    bool showingAd = false;
    bool keepEventSystemOn = false;
    bool firstPause = true;  ///< the next focus notice is not the player's doing
    List<Ref<AudioSource>> nowPlayingAudios;
    std::string loadLevel;
    Ref<AdMessage> adWindow;
    Ref<Object> radarCameraObj;
    std::string missionID, missionName, airplaneName;  ///< for analytics
    Callback deniedCallback;
};

}  // namespace talvoran
