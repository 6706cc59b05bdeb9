/*
 * Binds one button to each profile slot and keeps what the buttons show in step with
 * ContainerPlayers, which holds the profiles and the selected slot. Show and Enabled only mark the
 * buttons stale; Frame waits until reading has finished and then calls Refresh once. The tap
 * actions change ContainerPlayers and then call Refresh themselves. ProfileRecovery is separate:
 * it takes one SetProfileView call per profile, waits for the player, and keeps the answer in two
 * flags that can be read from outside.
 */
#include "game/menus/profiles/ProfilePanel.h"

#include <utility>

#include "engine/scene/Type.h"
#include "game/app/AudioHolder.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/menus/profiles/ProfileButton.h"
#include "game/presentation/effects/FadeInOut.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

void ProfilePanel::Describe(Type<ProfilePanel>& type) {
    type.Field<&ProfilePanel::buttons>().Operation("Show", &ProfilePanel::Show).Operation("Hide", &ProfilePanel::Hide);
}
TALVORAN_COMPONENT(ProfilePanel);

void ProfilePanel::Show() {
    FadeInOut::Instance()->fadeIn();
    Owner().SetActive(true);
    stale = true;
}

void ProfilePanel::Frame() {
    if (ContainerPlayers::IsReading()) {
        for (const Ref<ProfileButton>& button : buttons) button->SetLoading();
        // Kept true during the whole read, so the first frame after it replaces the loading look;
        // std::exchange then clears the mark, and later frames do nothing.
        stale = true;
    } else if (std::exchange(stale, false)) {
        Refresh();
    }
}

void ProfilePanel::Refresh() {
    for (int slot = 0; slot < buttons.Count(); ++slot) {
        ProfileButton& button = *buttons[slot];
        button.Bind(
            slot, [this](int index) { ChooseProfileAction(index); }, [this](int index) { DeleteAction(index); });
        // A null player means an empty slot, which offers creation instead.
        if (const Ref<Player> player = ContainerPlayers::GetPlayer(slot))
            button.Setup(*player);
        else
            button.SetCreateBtn();
        button.SetSelected(slot == ContainerPlayers::SlotSelected());
    }
}

void ProfilePanel::ChooseProfileAction(int indx) {
    AudioHolder::Click();
    if (ContainerPlayers::HasPlayerData(indx)) {
        AudioHolder::Confirm();
        ContainerPlayers::ChooseSlot(indx);
        GameEventsManager::Instance().SelectedProfile(indx);
    } else {
        ContainerPlayers::NewPlayer(indx);
    }
    Refresh();
}

void ProfilePanel::DeleteAction(int index) {
    // The slot stays selected whatever the answer, so the marks follow at once.
    ContainerPlayers::ChooseSlot(index);
    Refresh();
    // Copies index, since the dialog can run this after DeleteAction has returned. The event goes
    // out before DeletePlayer, while the slot still has its profile.
    const auto erase = [this, index] {
        AudioHolder::Click();
        GameEventsManager::Instance().ClearedProfile(index);
        ContainerPlayers::DeletePlayer(index);
        Refresh();
    };
    ConfirmDialogUI::Instance().Show("", Localization::GlobalStr("PROF_ERASE_CONF"),
                                     Localization::GlobalStr("MENU_YES"), Localization::GlobalStr("MENU_NO"), erase,
                                     AudioHolder::Cancel, false, 0.7f);
}

void ProfileRecovery::Describe(Type<ProfileRecovery>& type) {
    type.Field<&ProfileRecovery::buttons>()
        .Operation("RecoveryFromCloud", &ProfileRecovery::RecoveryFromCloud)
        .Operation("DeleteAllCloud", &ProfileRecovery::DeleteAllCloud);
}
TALVORAN_COMPONENT(ProfileRecovery);

void ProfileRecovery::SetProfileView(int, const std::string& descrition) {
    waitingForChoose = true;
    Owner().SetActive(true);
    // With three buttons, a fourth profile still opens the panel and waits for an answer, but gets
    // no button.
    if (!buttons.HasIndex(currentIndex)) return;
    ProfileButton& button = *buttons[currentIndex++];
    button.Owner().SetActive(true);
    button.SetCenterMessage(descrition);
}

void ProfileRecovery::DeleteAllCloud() {
    Answer(false);
    ContainerPlayers::DeleteAllPlayers();
}

// The value of recoverFromCloud counts as an answer only once waitingForChoose is false again.
void ProfileRecovery::Answer(bool recover) {
    waitingForChoose = false;
    recoverFromCloud = recover;
    Owner().SetActive(false);
}

}  // namespace talvoran
