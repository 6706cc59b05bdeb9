/*
 * Shows one profile slot in either of two views and passes its presses, with the slot's number, to
 * whoever bound it. Setup fills and shows the profile view, while messages go through
 * SetCenterMessage to the centre text; ShowProfileView switches the parts so that the two views do
 * not mix. SetLoading also drops both actions, so Bind has to follow before the button responds
 * again.
 */
#include "game/menus/profiles/ProfileButton.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"
#include "game/profile/Player.h"

namespace talvoran {

void ProfileButton::Describe(Type<ProfileButton>& type) {
    type.Field<&ProfileButton::profileIdText>()
        .Field<&ProfileButton::moneyText>()
        .Field<&ProfileButton::missionsCompletedText>()
        .Field<&ProfileButton::centerText>()
        .Field<&ProfileButton::pilotIcon>()
        .Field<&ProfileButton::loadingIcon>()
        .Field<&ProfileButton::selectedBorder>()
        .Field<&ProfileButton::deleteButton>()
        .Field<&ProfileButton::canvasGroup>()
        .Field<&ProfileButton::unselectedAlpha>()
        .Operation("ButtonAction", &ProfileButton::ButtonAction)
        .Operation("DeleteAction", &ProfileButton::DeleteAction);
}
TALVORAN_COMPONENT(ProfileButton);

void ProfileButton::Bind(int slot, SlotAction onPressed, SlotAction onDeletePressed) {
    buttonId = slot;
    OnButtonPressed = std::move(onPressed);
    OnDeleteButtonPressed = std::move(onDeletePressed);
}

void ProfileButton::Run(SlotAction action) const {
    // Empty after SetLoading or before the first Bind; the press then does nothing.
    if (action) action(buttonId);
}

void ProfileButton::Setup(const Player& playerInfo) {
    profileIdText->text = Localization::GlobalStr("PROF_PROFILE") + " " + ToText(playerInfo.id);
    moneyText->text = ToGameCurrencyString(playerInfo.Score(), true);
    missionsCompletedText->text =
        Localization::GlobalStr("PROF_MISS_COMP") + ": " + ToText(playerInfo.missionsCompleted);
    ShowProfileView(true);
}

void ProfileButton::SetSelected(bool isSelected) {
    selectedBorder->SetEnabled(isSelected);
    canvasGroup->alpha = isSelected ? 1 : unselectedAlpha;
}

void ProfileButton::SetCenterMessage(const std::string& msg) {
    centerText->text = msg;
    ShowProfileView(false);
    // A message takes the selection away, so a caller that wants both has to select afterwards.
    SetSelected(false);
}

void ProfileButton::SetCreateBtn() { SetCenterMessage(Localization::GlobalStr("PROF_NEW_P")); }

void ProfileButton::SetLoading() {
    SetCenterMessage(Localization::GlobalStr("ING_LOADING"));
    // Has to follow SetCenterMessage, which switches this icon off by way of ShowProfileView.
    loadingIcon->SetEnabled(true);
    // Keeps the slot's number and empties both actions.
    Bind(buttonId, {}, {});
}

void ProfileButton::ShowProfileView(bool shown) {
    for (const Ref<Text>& text : {profileIdText, moneyText, missionsCompletedText}) text->SetEnabled(shown);
    pilotIcon->SetEnabled(shown);
    deleteButton->SetActive(shown);
    centerText->SetEnabled(!shown);
    loadingIcon->SetEnabled(false);
}

}  // namespace talvoran
