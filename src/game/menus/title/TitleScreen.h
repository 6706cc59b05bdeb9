#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/SceneSingle.h"
#include "game/app/StateKeeper.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class About;
class Component;
class ConfirmDialogUI;
class FadeInOut;
class OptionScreen;
class Text;

/// The main menu. A player who is here for the first time is sent to the tutorial instead.
class TitleScreen : public ABackButtonHandler, public SceneSingle<TitleScreen> {
public:
    Ref<Object> titleMenu;
    Ref<Object> animatedObj;      ///< the fly-past, if any
    Ref<Component> pathFollower;  ///< moves it, if its clip does not
    Ref<OptionScreen> options;
    Ref<About> about;
    Ref<ConfirmDialogUI> confirmQuitUI;
    Ref<FadeInOut> fade;
    Ref<Text> versionTxt;
    Event<> onShow, onHide, onTutorial;

    void Show(bool fadeIn = true);
    void StartGampaignMode() { StartMode(StateKeeper::gameMode::CAMPAIGN, "campaign"); }
    void StartSurvivalMode() { StartMode(StateKeeper::gameMode::SURVIVAL, "survival"); }
    void StartFreeFlightMode() { StartMode(StateKeeper::gameMode::FREE_FLIGHT, "free_flight"); }
    void StartLandingMode() { StartMode(StateKeeper::gameMode::LANDING, "landing"); }
    void StartGame();
    void Options();
    void Credits();
    void AskForQuit();
    void HandleBackButton() override;
    void PlayAnim();

    static void Describe(Type<TitleScreen>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void StartMode(StateKeeper::gameMode mode, const std::string& reportedName);
    void Leave();
    void DeniedQuit();
    /// A first-time player goes to the tutorial for as long as the menu has not been shown in this scene.
    bool ShouldPlayTutorial() const;

    bool confirmQuit = false;  ///< while the question is open, and for a moment after
    bool showed = false;
};

}  // namespace talvoran
