/*
 * Runs a flight scene from setup to departure: it starts the mission or landing, freezes and
 * resumes play, and loads the next scene. Pausing goes through PauseElements, which stops sound,
 * controls and time, and Unpause undoes it. The menu, options and quit question hand control to
 * one another through callbacks while time stands still. Each way out sets loadLevel and then
 * calls Load, which lets only the first request through. The flags paused and leaving, together
 * with the component's enabled state, decide which events still count.
 */
#include "game/missions/GameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "game/app/StateKeeper.h"
#include "game/enemies/EnemyAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/missions/ConfirmDialog.h"
#include "game/missions/MissionManager.h"
#include "game/missions/landing/LandingManager.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/missions/results/ScoreManager.h"
#include "game/missions/tutorial/IngameTutorial.h"
#include "game/presentation/effects/MovementEffect.h"
#include "game/presentation/hud/MinimapCamera.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/input/GameInput.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/pause/AdjustAccelerometer.h"
#include "game/presentation/pause/InGameMenu.h"
#include "game/presentation/pause/InGameOptions.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/ads/Interruptions.h"
#include "game/services/events/GameEventsManager.h"
#include "game/services/house/AdMessage.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/weapons/WeaponManager.h"

namespace talvoran {

namespace {

// Does nothing in a scene without a UIManager; where there is one, its layers are used unchecked.
void ShowSpriteLayers(bool shown) {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui) return;
    for (const auto& layer : {ui->ScreenInput(), ui->uiGameplay, ui->uiText, ui->uiHangarEnd})
        layer->Owner().SetActive(shown);
}

}  // namespace

void GameController::Describe(Type<GameController>& type) {
    type.Order(100)
        .Field<&GameController::confirmDial>()
        .Field<&GameController::inGameMenu>()
        .Field<&GameController::inOptions>()
        .Field<&GameController::adjustAccel>()
        .Field<&GameController::crvnWindPref>()
        .Field<&GameController::optionsBannerInfo>()
        .Field<&GameController::retryBannerInfo>()
        .Field<&GameController::eventSystem>()
        .Field<&GameController::onMissionFailed>()
        .Field<&GameController::onMissionEnd>()
        .Field<&GameController::onPause>()
        .Field<&GameController::onUnpause>()
        .Field<&GameController::onRestoredAirplane>()
        .Operation("TogglePause", &GameController::TogglePause)
        .Operation("Pause", &GameController::Pause)
        .Operation("Unpause", &GameController::Unpause)
        .Operation("QuitGame", &GameController::QuitGame)
        .Operation("GoToMissionScreen", &GameController::GoToMissionScreen)
        .Operation("MissionCompleted", &GameController::MissionCompleted)
        .Operation("MissionInstantCompleted", &GameController::MissionInstantCompleted)
        .Operation("MissionFailed", &GameController::MissionFailed)
        .Operation("MissionInstantFailed", &GameController::MissionInstantFailed)
        .Operation("HideAndDisableRadarUI", &GameController::HideAndDisableRadarUI)
        .Operation("SetActiveEventSystem", &GameController::SetActiveEventSystem)
        .Operation("KeepEventSystemActivated", &GameController::KeepEventSystemActivated)
        .Operation("LoadInvertAxisFromRemoteConfig", &GameController::LoadInvertAxisFromRemoteConfig);
}
TALVORAN_COMPONENT(GameController);

// The promotion window is made here, ahead of Started, so that ShowLocalAd has one to fill.
void GameController::Created() {
    *isAirplaneReseted = false;
    RegisterReplacingOlder();
    adWindow = Instantiate(crvnWindPref)->Get<AdMessage>();
    if (optionsBannerInfo.HasPlacement()) AD::AdmobManager::Instance()->Cache(optionsBannerInfo);
}

void GameController::Started() {
    radarCameraObj = Object::Find("RadarCamera");
    SetUpLighting();
    // A landing scene is run by LandingManager and registers no mission with the player.
    if (LandingManager::IsLandingScene())
        LandingManager::Instance()->SetupAndStart();
    else
        SetupMission();
}

void GameController::SetUpLighting() {
    const Ref<Object> sun = Object::Find("Directional light");
    const Ref<Light> light = sun ? sun->Get<Light>() : nullptr;
    if (light) light->shadows = ShadowMode::Disabled;
    // Shadows are off either way; the tunnel, the fog and the flare go only when clouds are
    // switched off.
    if (StateKeeper::Instance().useClouds) return;
    if (const auto tunnel = MovementEffect::Instance()) tunnel->Owner().SetActive(false);
    Environment::current->fog = false;
    if (light) light->flare = false;
}

bool GameController::IsTutorial() { return Scenes::ActiveName() == StateKeeper::TutorialScene; }

void GameController::SetupMission() {
    const StateKeeper& settings = StateKeeper::Instance();
    // Asks for calibration only if tilt steering is chosen, not yet calibrated this session,
    // possible on this device, and this is not the tutorial.
    if (settings.mmcontrol == MovementControl::Accelerometer && !settings.calibAccelThisSession && !IsTutorial() &&
        Input::HasTiltSensor())
        StartRoutine("ConfigAccel", ConfigAccel());

    Mission& mission = *MissionManager::Instance()->CurrentMission();
    missionName = mission.GetMissionNameInEnglish();
    missionID = ToText(mission.missionID);
    airplaneName = PlaneManager::Instance()->Airplane()->pName;
    Player& player = *ContainerPlayers::CurrentSelected();
    // Creates the player's record of this mission, which CurrentMission returns below, so it has
    // to come before those uses and before the mission starts.
    player.NewMission(missionName, mission.difficult, airplaneName, mission.AchievementID());
    GameEventsManager::Instance().BeganMission(*player.CurrentMission());
    if (mission.type == MissionType::FREEFLIGHT) player.CurrentMission()->freeFlight = true;
    MissionManager::Instance()->StartMission();
}

Routine GameController::ConfigAccel() {
    co_await Seconds(0.05f);
    // A player who paused first answers the pause menu first; the prompt over it would resume the flight under it.
    while (paused) co_await NextFrame();
    // Freezes play without setting paused. While the prompt is up, Pause and TogglePause therefore
    // check adjustAccel itself.
    PauseElements();
    adjustAccel->Show([this] { AccelAdjusted(); });
}

void GameController::TogglePause() {
    // The prompt holds the flight until it is answered, and the back key must keep reaching it.
    if (adjustAccel->IsEnabled()) return;
    if (paused)
        Unpause();
    else
        Pause(true);
}

void GameController::HandleBackButton() {
    if (!missionEnded && !showingAd) TogglePause();
}

// With showOptionsMenu false, play freezes but neither the menu nor the banner appears, and the
// caller has to see to Unpause.
void GameController::Pause(bool showOptionsMenu) {
    if (leaving) return;                   // the time scale outlives the scene
    if (adjustAccel->IsEnabled()) return;  // answering the prompt would resume the flight under the menu
    PauseElements();
    paused = true;
    // While disabled, FocusChanged and PauseChanged return early, so losing focus cannot open a
    // second menu.
    SetEnabled(false);
    if (!showOptionsMenu) return;
    ShowInGameMenu();
    AD::AdmobManager::Instance()->Show(optionsBannerInfo);
}

void GameController::PauseElements() {
    // Listeners hear of the pause before anything is frozen.
    onPause();
    if (ShouldHideRadar()) HideRadar(true);
    MuteAudio();
    if (const auto minimap = MinimapCamera::Instance()) minimap->OnPause();
    ShowSpriteLayers(false);
    if (const auto controls = ScreenInput::Instance()) controls->OnPause();
    if (const auto radio = AvatarPlayback::Instance()) radio->OnPause();
    Input::LockCursor(false);
    Time::SetScale(0);
}

void GameController::Unpause() {
    // Listeners run first, while paused is still true and the time scale still 0.
    onUnpause();
    if (ShouldHideRadar()) HideRadar(false);
    UnmuteAudio();
    if (const auto minimap = MinimapCamera::Instance()) minimap->OnUnpause();
    ShowSpriteLayers(true);
    if (const auto controls = ScreenInput::Instance()) controls->OnUnpause();
    if (const auto radio = AvatarPlayback::Instance()) radio->OnResume();
    Time::SetScale(1);
    paused = false;
    // Load sets leaving before LoadScene comes here, so a controller on its way out stays disabled
    // while time and sound are restored.
    SetEnabled(!leaving);
    AD::AdmobManager::Instance()->Hide(optionsBannerInfo);
}

void GameController::ShowInGameMenu() {
    // Only the first callback resumes play. Options and the quit question come back to this menu,
    // with paused still true throughout.
    inGameMenu->Show([this] { Unpause(); }, [this] { ShowInGameOptions(); }, [this] { AskQuit(); });
}

void GameController::ShowInGameOptions() {
    inOptions->Show([this] { BackFromOptions(); });
}

void GameController::BackFromOptions() {
    StateKeeper::Instance().Save();
    // The input is set up from the new settings first, and then the parts that depend on the
    // controls check them again.
    if (const auto input = GameInput::Instance()) {
        input->Setup();
        MoverController::Instance()->CheckControls();
        AirplaneMotion::Instance()->CheckControls();
        ScreenInput::Instance()->RecheckControls();
    }
    ShowInGameMenu();
}

void GameController::AskQuit() {
    confirmDial->Confirm(
        Localization::GlobalStr("MENU_ARE_YOU_SURE"), [this] { QuitGame(); }, [this] { ShowInGameMenu(); });
}

// Pause and Unpause both ask this, so in the tutorial and in landings the radar is neither stopped
// nor started again.
bool GameController::ShouldHideRadar() {
    return !StateKeeper::Instance().isOnTutorial() && !LandingManager::IsLandingScene();
}

void GameController::HideRadar(bool hide) {
    // The camera object and the RadarCamera instance are looked up separately, and either may be
    // absent.
    if (radarCameraObj) radarCameraObj->SetActive(!hide);
    const auto radar = RadarCamera::Instance();
    if (!radar) return;
    if (hide)
        radar->Stop();
    else
        radar->Starter();
}

void GameController::HideAndDisableRadarUI(bool hide) {
    HideRadar(hide);
    if (const auto controls = ScreenInput::Instance()) controls->ShowCompass(!hide);
}

void GameController::MuteAudio() {
    // Collects only into an empty list. A second call before UnmuteAudio would find the paused
    // sources silent, so the first list is kept and merely paused again.
    if (nowPlayingAudios.empty())
        for (const Ref<AudioSource>& source : FindComponents<AudioSource>())
            if (source->IsPlaying()) nowPlayingAudios.push_back(source);
    for (const Ref<AudioSource>& source : nowPlayingAudios)
        if (source) source->Pause();
}

void GameController::UnmuteAudio() {
    // Takes the list and leaves it empty, so the next pause collects afresh. Sources that were
    // silent at the pause stay silent, and those destroyed since are skipped.
    for (const Ref<AudioSource>& source : std::exchange(nowPlayingAudios, {}))
        if (source) source->Unpause();
}

void GameController::LogNotice(std::string_view notice, bool value) const {
    Log::Info(Format("{0} {1} enabled:{2} firstP:{3} missionended:{4}paused:{5}", notice, value, IsEnabled(),
                     firstPause, missionEnded, paused));
}

void GameController::FocusChanged(bool hasFocus) {
    LogNotice("Focus changed:", hasFocus);
    // The exchange runs only when the component is enabled, so a set firstPause is used up by the
    // first focus change that arrives then, and that change does not pause.
    if (!IsEnabled() || std::exchange(firstPause, false)) return;
    if (!missionEnded && !paused) Pause(true);
}

void GameController::PauseChanged(bool pauseStatus) {
    LogNotice("Application paused:", pauseStatus);
    // Coming back to the application does not resume play; the player does that from the menu.
    if (!IsEnabled() || missionEnded) return;
    if (paused)
        MuteAudio();
    else if (pauseStatus)
        Pause(true);
}

void GameController::QuitGame() {
    loadLevel = MissionScreenName;
    // The order matters: the tutorial and landings are sorted out before the current mission is
    // asked for its type.
    if (IsTutorial()) {
        LeaveTutorialUnfinished();
    } else if (LandingManager::IsLandingScene()) {
        // A landing has no result to keep.
    } else if (MissionManager::Instance()->CurrentMission()->type == MissionType::FREEFLIGHT) {
        ContainerPlayers::CurrentSelected()->PopulateCurrentMissionRemainingMissiles();
    } else {
        // An ordinary mission given up leads to the title screen; free flight and landings keep
        // the mission screen chosen above.
        loadLevel = StateKeeper::TitleScreenName;
        WeaponManager::Instance()->ResetBoost();
        GameEventsManager::Instance().QuitMission(missionID, missionName, airplaneName);
    }
    Load(true);
}

/// The tutorial is flown on a profile that is never saved, so every way out has to bring the real one back.
void GameController::LeaveTutorialUnfinished() {
    if (!IsTutorial()) return;
    // Replaces the destination QuitGame has already chosen, so it has to run before Load.
    loadLevel = StateKeeper::TitleScreenName;
    IngameTutorial::PlayerSkipedTutorial();
}

void GameController::Load(bool lockTime) {
    // Pressing quit twice loads once: the second call finds leaving already true. The flag also
    // makes Pause refuse from here on.
    if (std::exchange(leaving, true)) return;
    ++StateKeeper::Instance().currentMusic;
    SetEnabled(false);
    StartRoutine(LoadScene(lockTime));
}

Routine GameController::LoadScene(bool lockTime) {
    // Puts the time scale back to 1 before the next scene, which would otherwise begin frozen.
    if (paused) Unpause();
    co_await NextFrame();
    if (lockTime)
        LoadingScreen::Instance().LoadSceneLockTime(loadLevel);
    else
        LoadingScreen::Instance().LoadScene(loadLevel);
}

void GameController::GoToMissionScreen() {
    loadLevel = MissionScreenName;
    Load(true);
}

void GameController::EnemyKilled() { MissionManager::Instance()->EnemyKilled(); }

void GameController::ScoreEnemy(const EnemyAI& enemy) { ScoreManager::Instance()->Scored(enemy.reward); }

void GameController::SetActiveEventSystem(bool active) {
    // With keepEventSystemOn set, requests to switch off are ignored, while those to switch on
    // still work.
    if (active || !keepEventSystemOn) eventSystem->SetActive(active);
}

void GameController::ShowAd(Callback call, const std::string& title) {
    // A promotion that would follow another interruption at once gives way, as if the player had closed it.
    if (!AD::Interruptions::MayBegin()) {
        // The callback runs even though nothing was shown, so a caller waiting for it can go on.
        if (call) call();
        return;
    }
    showingAd = true;
    AD::Interruptions::Begin();
    ShowLocalAd(
        [call = std::move(call)] {
            // The interruption is closed before the callback, so whatever that starts does not
            // fall inside it.
            AD::Interruptions::End();
            if (call) call();
        },
        title);
}

void GameController::ShowLocalAd(Callback call, const std::string& title) {
    // Switched on directly, so the window can be answered even after SetActiveEventSystem(false).
    eventSystem->SetActive(true);
    adWindow->Show(std::move(call), title);
}

void GameController::LoadInvertAxisFromRemoteConfig() {
    // Overwrites the present setting in memory; nothing is saved here.
    StateKeeper::Instance().invertY = RemoteConfigManager::GetDefaultYAxisInverted();
}

}  // namespace talvoran
