#pragma once

#include "game/menus/kit/BackButton.h"

namespace talvoran {

/// The pause menu: back to the flight, options, quit. It is open for as long as it is enabled.
class InGameMenu : public ABackButtonHandler {
public:
    Ref<Object> canvasMenu;

    void Show(Callback backAct, Callback optAct, Callback quitAct);
    void Back() { Choose(backEvt); }
    void Options() { Choose(optnEvt); }
    void Quit() { Choose(quitEvt); }
    void HandleBackButton() override { Back(); }

    static void Describe(Type<InGameMenu>& type);

private:
    void Started() override { SetShown(false); }
    void SetShown(bool shown);
    void Choose(Callback action);

    Callback backEvt, optnEvt, quitEvt;
};

}  // namespace talvoran
