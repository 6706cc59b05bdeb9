/*
 * Leads a new player from the first touch to the tutorial scene. `Show` brings up the screen,
 * `GoToTutorial` opens the control chooser, and the chooser's answer decides whether
 * `LoadTutorial` follows.
 */
#include "game/missions/tutorial/TouchToTutorial.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/StateKeeper.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/presentation/effects/FadeInOut.h"
#include "game/presentation/pause/ChooseControllerUI.h"

namespace talvoran {

void TouchToTutorial::Describe(Type<TouchToTutorial>& type) {
    type.Field<&TouchToTutorial::fade>()
        .Field<&TouchToTutorial::chooseController>()
        .Field<&TouchToTutorial::versionTxt>()
        .Field<&TouchToTutorial::onShow>()
        .Field<&TouchToTutorial::onGoToTutorial>()
        .Field<&TouchToTutorial::onLoad>()
        .Operation("Show", &TouchToTutorial::Show)
        .Operation("GoToTutorial", &TouchToTutorial::GoToTutorial)
        .Operation("LoadTutorial", &TouchToTutorial::LoadTutorial);
}
TALVORAN_COMPONENT(TouchToTutorial);

void TouchToTutorial::Show() {
    versionTxt->text = StateKeeper::Version();
    Owner().SetActive(true);
    onShow();
}

void TouchToTutorial::GoToTutorial() {
    onGoToTutorial();
    AudioHolder::Click();
    fade->fadeIn();
    // The first callback goes on to the tutorial. The second runs this whole method again, so the
    // event, the click and the fade are repeated and the chooser opens anew.
    chooseController->Show([this] { LoadTutorial(); }, [this] { GoToTutorial(); });
}

void TouchToTutorial::LoadTutorial() {
    // Listeners are told before the change of scene is requested.
    onLoad();
    LoadingScreen::Instance().LoadScene(StateKeeper::TutorialScene);
}

}  // namespace talvoran
