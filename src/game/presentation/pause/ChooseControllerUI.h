#pragma once

#include <optional>

#include "engine/ui/canvas/Control.h"
#include "game/app/StateKeeper.h"
#include "game/localization/L8nText.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

/// Switches the running game to a control scheme, with a sound. Nothing is saved.
void UseControlScheme(MovementControl scheme);

/// The panel on which the player chooses between touch and tilt. It hides itself when it starts. Where nothing
/// reports the tilt, the tilt choice cannot be pressed and its hint says why.
class ChooseControllerUI : public ABackButtonHandler {
public:
    Event<> onBack;
    Ref<Control> tiltChoice;
    Ref<L8nTextUI> tiltHint;

    void Show(Callback selectedAction, Callback backAction);
    void Hide() { Owner().SetActive(false); }
    void Back();
    void HandleBackButton() override { Back(); }
    void ChoosedTouch() { Choose(MovementControl::TouchPad, "Touch"); }
    void ChoosedAccel() { Choose(MovementControl::Accelerometer, "Accelerometer"); }

    static void Describe(Type<ChooseControllerUI>& type);

private:
    void Started() override;
    void Frame() override { ShowTiltAvailability(); }
    void ShowTiltAvailability();
    void Choose(MovementControl scheme, const std::string& reportedName);

    Callback onSelected, onBackAction;
    std::optional<bool> tiltShown;  ///< whether the tilt choice was last shown as available
};

}  // namespace talvoran
