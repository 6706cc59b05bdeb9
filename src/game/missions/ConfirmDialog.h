#pragma once

#include <string>

#include "engine/ui/ImmediateGui.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

/// A question with yes and no, drawn over everything for as long as it is enabled. The back key answers no.
class ConfirmDialog : public ABackButtonHandler {
public:
    using ConfirmAction = Callback;

    GuiStyle btnStyle, labelStyle;
    float textPropSize = 0;  ///< share of the screen's height
    Asset<Texture> backGround;
    Insets backGroundBorder;                ///< pixels that do not stretch
    Rect bgProp, msgProp, yesProp, noProp;  ///< percent of the screen
    Color dim{0, 0, 0, 0};                  ///< over the whole screen behind the dialog, as behind the canvas's dialogs

    void Confirm(const std::string& message, ConfirmAction onYes, ConfirmAction onNo);
    void HandleConfirm() { Answer(yesAct); }
    void HandleDeny() { Answer(noAct); }
    void HandleBackButton() override { HandleDeny(); }

    static void Describe(Type<ConfirmDialog>& type);

private:
    void Created() override { SetEnabled(false); }
    void Started() override;
    void Gui() override;
    /// Takes a copy, since the action may ask the next question.
    void Answer(ConfirmAction action);

    Rect bgRct, msgRct, yesRct, noRct;
    std::string msg, yes, no;
    ConfirmAction yesAct, noAct;
};

}  // namespace talvoran
