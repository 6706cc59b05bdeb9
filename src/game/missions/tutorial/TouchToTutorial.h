#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class ChooseControllerUI;
class FadeInOut;
class Text;

/// What a first-time player sees in place of the title menu: one touch leads through the control chooser into the
/// tutorial.
class TouchToTutorial : public Component {
public:
    Ref<FadeInOut> fade;
    Ref<ChooseControllerUI> chooseController;
    Ref<Text> versionTxt;
    Event<> onShow, onGoToTutorial, onLoad;

    void Show();
    void GoToTutorial();
    void LoadTutorial();

    static void Describe(Type<TouchToTutorial>& type);
};

}  // namespace talvoran
