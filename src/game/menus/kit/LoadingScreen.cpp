/*
 * Covers the screen with one persistent overlay while scenes load. Each public load hands its own
 * routine to Begin, which activates the overlay and counts the load; the routine then covers,
 * loads, waits and takes its count off. Overlapping loads share the overlay, and the last to
 * finish lets it go.
 */
#include "game/menus/kit/LoadingScreen.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/menus/kit/ShowHideUIElement.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/ads/AdmobManager.h"

namespace talvoran {

namespace {

// Takes the name by value: a coroutine keeps its own copy of such a parameter, so the caller's
// string may be gone while the load still runs.
Routine LoadAndWait(std::string scene) {
    const auto load = Scenes::LoadAsync(scene);
    while (!load->isDone) co_await NextFrame();
}

/// A player who has just lost is spared the ad.
void OfferInterstitial() {
    const Ref<Player> player = ContainerPlayers::CurrentSelected();
    // The ad is asked for when there is no current mission or it was a success; with no player
    // selected there is none.
    if (!player || (player->CurrentMission() && !player->CurrentMission()->success)) return;
    AD::AdmobManager::Instance()->Show({.adName = "missionScreenInterstitial"});
}

}  // namespace

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Field<&LoadingScreen::showTime>()
        .Field<&LoadingScreen::lockTime>()
        .Field<&LoadingScreen::showHideUI>()
        .Field<&LoadingScreen::panelImg>()
        .Field<&LoadingScreen::loadingIconImg>()
        .Field<&LoadingScreen::loadingTxt>()
        .Field<&LoadingScreen::bannerLoadingAd>()
        .Field<&LoadingScreen::showBanner>()
        .Operation("Hide", &LoadingScreen::Hide)
        .Operation("HideIfIdle", &LoadingScreen::HideIfIdle);
}
TALVORAN_COMPONENT(LoadingScreen);

LoadingScreen& LoadingScreen::Instance() {
    if (!instance) {
        instance = Instantiate(LoadResource("LoadingCanvas"))->Get<LoadingScreen>();
        instance->Hide();
        instance->Owner().MakePersistent();
        // The backdrop, a picture of the whole screen, shows only while a load runs: a fight does not hold it on the
        // device, and each load decodes it again on a worker while it begins.
        if (instance->panelImg && instance->panelImg->picture) instance->panelImg->picture->KeepOnDevice(false);
    }
    return *instance;
}

void LoadingScreen::Enabled() {
    const auto ads = showBanner ? AD::AdmobManager::Instance() : nullptr;
    bannerLoadingAd.adAction = AD::AdInfo::AdAction::SHOW;
    if (ads) ads->Show(bannerLoadingAd);
}

void LoadingScreen::Disabled() {
    // However the overlay was hidden, the next Begin counts from zero.
    runningLoads = 0;
    isSwitchingScene = false;
    const auto ads = showBanner ? AD::AdmobManager::Instance() : nullptr;
    bannerLoadingAd.adAction = AD::AdInfo::AdAction::HIDE;
    if (ads) ads->Hide(bannerLoadingAd);
}

void LoadingScreen::HideIfIdle() {
    // If a load begins during the hide transition, the count is back at 1 when the transition
    // ends, and the overlay stays.
    if (runningLoads == 0) Hide();
}

void LoadingScreen::LoadScene(const std::string& scene) { Begin(Plain(scene)); }
void LoadingScreen::LoadSceneLockTime(const std::string& scene) { Begin(LockTime(scene)); }
void LoadingScreen::LoadGameplayScene(const std::string& scene) { Begin(Gameplay(scene)); }
void LoadingScreen::LoadSceneInstantShow(const std::string& scene) { Begin(Instant(scene)); }

void LoadingScreen::Begin(Routine load) {
    // An earlier gameplay or instant load may have switched some of these off, so each load starts
    // with all three on.
    panelImg->SetEnabled(true);
    loadingIconImg->SetEnabled(true);
    loadingTxt->SetEnabled(true);
    Owner().SetActive(true);
    // Counted before the routine starts, because the routine takes the count off itself.
    ++runningLoads;
    StartRoutine(std::move(load));
    // Whether or not the load shows the backdrop at once.
    if (panelImg->picture) panelImg->picture->Prefetch();
}

Routine LoadingScreen::Cover() {
    bannerLoadingAd.adAction = AD::AdInfo::AdAction::CACHE;
    AD::AdmobManager::Instance()->Cache(bannerLoadingAd);
    showHideUI->Show();
    co_await RealSeconds(showTime);
}

void LoadingScreen::Uncover() {
    // With two loads running, the first to end takes the count from 2 to 1 and leaves the cover;
    // the second takes it to 0 and starts the hide transition.
    if (--runningLoads == 0) showHideUI->Hide();
}

Routine LoadingScreen::Plain(std::string scene) {
    co_await Cover();
    co_await LoadAndWait(scene);
    Uncover();
}

Routine LoadingScreen::LockTime(std::string scene) {
    isSwitchingScene = true;
    co_await Cover();
    co_await LoadAndWait(scene);
    co_await RealSeconds(lockTime);
    Uncover();
    isSwitchingScene = false;
    if (scene == "MissionScreen") OfferInterstitial();
}

// Does without Cover, so it neither caches the banner nor waits `showTime` before loading.
Routine LoadingScreen::Gameplay(std::string scene) {
    panelImg->SetEnabled(false);
    loadingTxt->SetEnabled(false);
    showHideUI->SetFloat(1);  // the last hide transition left it clear
    co_await LoadAndWait(scene);
    // The old scene stayed in view during the load; the backdrop returns now and stays up for the
    // lock time.
    panelImg->SetEnabled(true);
    co_await RealSeconds(lockTime);
    Uncover();
}

Routine LoadingScreen::Instant(std::string scene) {
    loadingTxt->SetEnabled(false);
    co_await Cover();
    Scenes::Load(scene);
    co_await RealSeconds(0.2f);
    // Counts down without Uncover, which would start the hide transition; HideIfIdle switches the
    // overlay off at once.
    --runningLoads;
    HideIfIdle();
}

}  // namespace talvoran
