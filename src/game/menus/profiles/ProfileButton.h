#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class CanvasGroup;
class Image;
class Player;
class Text;

/// One profile slot: it shows either the profile, or a line of text in its centre.
class ProfileButton : public Component {
public:
    using SlotAction = std::function<void(int slot)>;

    Ref<Text> profileIdText, moneyText, missionsCompletedText, centerText;
    Ref<Image> pilotIcon, loadingIcon, selectedBorder;
    Ref<Object> deleteButton;
    Ref<CanvasGroup> canvasGroup;
    float unselectedAlpha = 0.8f;

    void Bind(int slot, SlotAction onPressed, SlotAction onDeletePressed);
    void ButtonAction() const { Run(OnButtonPressed); }
    void DeleteAction() const { Run(OnDeleteButtonPressed); }

    void Setup(const Player& playerInfo);
    void SetSelected(bool isSelected);
    void SetCenterMessage(const std::string& msg);
    void SetCreateBtn();
    /// It does nothing until it is bound again.
    void SetLoading();

    static void Describe(Type<ProfileButton>& type);

private:
    /// Takes a copy, because the action may bind the button anew.
    void Run(SlotAction action) const;
    void ShowProfileView(bool shown);

    SlotAction OnButtonPressed, OnDeleteButtonPressed;
    int buttonId = 0;
};

}  // namespace talvoran
