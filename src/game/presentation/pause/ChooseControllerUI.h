#pragma once

#include "game/app/StateKeeper.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

/// Switches the running game to a control scheme, with a sound. Nothing is saved.
void UseControlScheme(MovementControl scheme);

/// The panel on which the player chooses between touch and tilt. It hides itself when it starts.
class ChooseControllerUI : public ABackButtonHandler {
public:
    Event<> onBack;

    void Show(Callback selectedAction, Callback backAction);
    void Hide() { Owner().SetActive(false); }
    void Back();
    void HandleBackButton() override { Back(); }
    void ChoosedTouch() { Choose(MovementControl::TouchPad, "Touch"); }
    void ChoosedAccel() { Choose(MovementControl::Accelerometer, "Accelerometer"); }

    static void Describe(Type<ChooseControllerUI>& type);

private:
    void Started() override;
    void Choose(MovementControl scheme, const std::string& reportedName);

    Callback onSelected, onBackAction;
};

}  // namespace talvoran
