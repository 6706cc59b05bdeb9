#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class ChooseControllerUI;
class ConfirmDialog;
class ProfileButton;

/// A screen that asks which profile to play, and then goes on to another scene.
class ProfileNewUI : public ABackButtonHandler {
public:
    List<Ref<ProfileButton>> buttons;  ///< by slot
    Ref<ConfirmDialog> confirm;
    Ref<ChooseControllerUI> chooseCont;  ///< for a player who has never chosen a control scheme
    std::string nextScene;
    Event<> onLoad;

    void Show();
    /// Calls back when the player leaves without choosing.
    void Show(Callback call);
    /// Chooses the slot's profile, or makes one.
    void BtnAct(int indx);
    /// Asks first.
    void DelectAct(int indx);
    void BackAct();
    void HandleBackButton() override { BackAct(); }

    static void Describe(Type<ProfileNewUI>& type);

private:
    void Started() override;
    void Hide() { Owner().SetActive(false); }
    Routine Setup();
    void ShowSlot(int slot);
    void Choose(int slot);
    void Load();

    Callback callback;
};

}  // namespace talvoran
