/*
 * Runs the main menu and the ways out of it. `Show` brings the menu up or diverts to the tutorial,
 * while `Leave` takes it down before the options, the credits or the mission scene take over. Two
 * flags carry the state: `showed` ends the tutorial diversion once the menu has really been
 * displayed, and `confirmQuit` keeps the back key from opening the quit question twice.
 */
#include "game/menus/title/TitleScreen.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/title/About.h"
#include "game/menus/title/OptionScreen.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/presentation/effects/FadeInOut.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

// It starts after the screens that it opens, which hide themselves when they start.
void TitleScreen::Describe(Type<TitleScreen>& type) {
    type.Order(1)
        .Field<&TitleScreen::titleMenu>()
        .Field<&TitleScreen::animatedObj>()
        .Field<&TitleScreen::pathFollower>()
        .Field<&TitleScreen::options>()
        .Field<&TitleScreen::about>()
        .Field<&TitleScreen::confirmQuitUI>()
        .Field<&TitleScreen::fade>()
        .Field<&TitleScreen::versionTxt>()
        .Field<&TitleScreen::onShow>()
        .Field<&TitleScreen::onHide>()
        .Field<&TitleScreen::onTutorial>()
        .Operation("Show", [](TitleScreen& self) { self.Show(); })
        .Operation("StartGampaignMode", &TitleScreen::StartGampaignMode)
        .Operation("StartSurvivalMode", &TitleScreen::StartSurvivalMode)
        .Operation("StartFreeFlightMode", &TitleScreen::StartFreeFlightMode)
        .Operation("StartLandingMode", &TitleScreen::StartLandingMode)
        .Operation("StartGame", &TitleScreen::StartGame)
        .Operation("Options", &TitleScreen::Options)
        .Operation("Credits", &TitleScreen::Credits)
        .Operation("AskForQuit", &TitleScreen::AskForQuit)
        .Operation("PlayAnim", &TitleScreen::PlayAnim);
}
TALVORAN_COMPONENT(TitleScreen);

void TitleScreen::Started() {
    versionTxt->text = options->Version();
    // The fade is skipped while the loading screen is still switching scenes. The tutorial branch
    // of `Show` ignores this argument and fades in regardless.
    Show(!LoadingScreen::Instance().IsSwitchingScene());
    StateKeeper::Instance().cameFromStartMenu = true;
}

void TitleScreen::Show(bool fadeIn) {
    PlayAnim();
    AudioHolder::Click();
    // Must come before `showed` is set below. The tutorial branch returns with the flag still
    // false, so a later `Show` asks again.
    if (ShouldPlayTutorial()) {
        fade->fadeIn();
        SetEnabled(false);
        return onTutorial();
    }
    SetEnabled(true);
    showed = true;
    titleMenu->SetActive(true);
    if (fadeIn) fade->fadeIn();
    onShow();
}

bool TitleScreen::ShouldPlayTutorial() const { return !showed && TutorialProgress::IsPlayerFirstTime(); }

void TitleScreen::PlayAnim() {
    if (!animatedObj) return;
    // A clip that is already running is left alone, so coming back to the menu does not restart
    // the fly-past.
    if (const Ref<Animator> animator = animatedObj->Get<Animator>(); !animator->IsPlaying()) animator->Play();
    if (pathFollower) pathFollower->SetEnabled(true);
}

void TitleScreen::StartMode(StateKeeper::gameMode mode, const std::string& reportedName) {
    // The mode has to be stored before `StartGame`, which requests the mission scene at once.
    StateKeeper::Instance().SetGameMode(mode);
    StartGame();
    GameEventsManager::Instance().SelectedGameMode(reportedName);
}

void TitleScreen::StartGame() {
    LoadingScreen::Instance().LoadSceneLockTime("MissionScreen");
    PlayAnim();
    Leave();
}

void TitleScreen::Options() {
    Leave();
    options->Show();
    fade->fadeIn();
}

void TitleScreen::Credits() {
    Leave();
    fade->fadeIn();
    // The callback is the way back from the credits. It calls `Show` with its default argument, so
    // the menu fades in again.
    about->Show([this] { Show(); });
}

void TitleScreen::Leave() {
    AudioHolder::Click();
    SetEnabled(false);
    titleMenu->SetActive(false);
    onHide();
}

void TitleScreen::HandleBackButton() {
    if (!confirmQuit) AskForQuit();
}

// Hides the menu much as `Leave` does, but leaves this component enabled and plays the cancel
// sound. The flag goes up first, so `HandleBackButton` does nothing while the dialog is open.
void TitleScreen::AskForQuit() {
    confirmQuit = true;
    AudioHolder::Cancel();
    titleMenu->SetActive(false);
    onHide();
    const auto quit = [] {
        GameEventsManager::Instance().QuitGame();
        Engine::RequestQuit();
    };
    confirmQuitUI->Show(" ", Localization::GlobalStr("MENU_QUIT") + ": " + Localization::GlobalStr("MENU_ARE_YOU_SURE"),
                        Localization::GlobalStr("MENU_YES"), Localization::GlobalStr("MENU_NO"), quit,
                        [this] { DeniedQuit(); });
}

void TitleScreen::DeniedQuit() {
    AudioHolder::Confirm();
    titleMenu->SetActive(true);
    // The flag outlives the dialog by 0.05 s, so a back press that arrives together with the
    // refusal does not open the question again.
    CallAfter("WaitToActivate", 0.05f, [this] { confirmQuit = false; });
    onShow();
}

}  // namespace talvoran
