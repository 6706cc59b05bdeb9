/*
 * Opens a pause menu with three callbacks and runs the one that belongs to the player's choice.
 * SetShown keeps the component and its canvas in the same state.
 */
#include "game/presentation/pause/InGameMenu.h"

#include "engine/scene/Type.h"

namespace talvoran {

void InGameMenu::Describe(Type<InGameMenu>& type) {
    type.Field<&InGameMenu::canvasMenu>()
        .Operation("Back", &InGameMenu::Back)
        .Operation("Options", &InGameMenu::Options)
        .Operation("Quit", &InGameMenu::Quit);
}
TALVORAN_COMPONENT(InGameMenu);

void InGameMenu::Show(Callback backAct, Callback optAct, Callback quitAct) {
    backEvt = std::move(backAct);
    optnEvt = std::move(optAct);
    quitEvt = std::move(quitAct);
    SetShown(true);
}

void InGameMenu::SetShown(bool shown) {
    SetEnabled(shown);
    canvasMenu->SetActive(shown);
}

void InGameMenu::Choose(Callback action) {
    // Without an action the menu stays open.
    if (!action) return;
    // The menu closes first, so an action that calls Show leaves it open.
    SetShown(false);
    action();
}

}  // namespace talvoran
