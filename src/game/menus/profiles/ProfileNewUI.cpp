/*
 * Runs the choice of a profile, from waiting for the stored players to loading the next scene.
 * Setup keeps the buttons in their loading state until ContainerPlayers has finished reading, then
 * binds and fills them by slot. A press on an empty slot makes a profile and stays here; on a
 * filled one it leads to Choose, which reaches Load directly or by way of the controller choice.
 * That choice and the question before erasing hide this screen, and cancelling either shows it
 * again.
 */
#include "game/menus/profiles/ProfileNewUI.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "game/app/AudioHolder.h"
#include "game/app/StateKeeper.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/profiles/ProfileButton.h"
#include "game/missions/ConfirmDialog.h"
#include "game/presentation/effects/FadeInOut.h"
#include "game/presentation/pause/ChooseControllerUI.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

void ProfileNewUI::Describe(Type<ProfileNewUI>& type) {
    type.Field<&ProfileNewUI::buttons>()
        .Field<&ProfileNewUI::confirm>()
        .Field<&ProfileNewUI::chooseCont>()
        .Field<&ProfileNewUI::nextScene>()
        .Field<&ProfileNewUI::onLoad>()
        .Operation("Show", [](ProfileNewUI& self) { self.Show(); })
        .Operation("BtnAct", &ProfileNewUI::BtnAct)
        .Operation("DelectAct", &ProfileNewUI::DelectAct)
        .Operation("BackAct", &ProfileNewUI::BackAct);
}
TALVORAN_COMPONENT(ProfileNewUI);

void ProfileNewUI::Started() {
    StartRoutine(Setup());
    Hide();
}

void ProfileNewUI::Show() {
    FadeInOut::Instance()->fadeIn();
    Owner().SetActive(true);
    // The buttons are filled anew at each showing.
    StartRoutine(Setup());
}

void ProfileNewUI::Show(Callback call) {
    callback = std::move(call);
    Show();
}

Routine ProfileNewUI::Setup() {
    for (const Ref<ProfileButton>& button : buttons) button->SetLoading();
    // Presses during this wait do nothing, because SetLoading has emptied the buttons' actions.
    co_await Until([] { return !ContainerPlayers::IsReading(); });
    for (int slot = 0; slot < buttons.Count(); ++slot) {
        buttons[slot]->Bind(
            slot, [this](int index) { BtnAct(index); }, [this](int index) { DelectAct(index); });
        ShowSlot(slot);
    }
}

void ProfileNewUI::ShowSlot(int slot) {
    const Ref<Player> player = ContainerPlayers::GetPlayer(slot);
    if (!player) return buttons[slot]->SetCreateBtn();
    // The whole profile is written as one centre message, so the button's separate profile texts
    // stay hidden.
    buttons[slot]->SetCenterMessage(Format("{0} {1}\n{2}: {3}\n{4}: ${5:N2}", Localization::GlobalStr("PROF_PROFILE"),
                                           slot, Localization::GlobalStr("PROF_MISS_COMP"), player->missionsCompleted,
                                           Localization::GlobalStr("PROF_MONEY"), float(player->Score())));
}

void ProfileNewUI::BtnAct(int indx) {
    AudioHolder::Click();
    if (ContainerPlayers::HasPlayerData(indx)) return Choose(indx);
    // Making a profile does not choose it; that takes another press.
    ContainerPlayers::NewPlayer(indx);
    ShowSlot(indx);
}

void ProfileNewUI::Choose(int slot) {
    AudioHolder::Confirm();
    // Comes first, because Load works on the player that is currently selected.
    ContainerPlayers::ChooseSlot(slot);
    Hide();
    FadeInOut::Instance()->fadeIn();
    GameEventsManager::Instance().SelectedProfile(slot);
    // If the player cancels the controller choice, Show without an argument keeps the stored
    // callback, so BackAct can still use it.
    if (StateKeeper::Instance().choosedController)
        Load();
    else
        chooseCont->Show([this] { Load(); }, [this] { Show(); });
}

void ProfileNewUI::Load() {
    onLoad();
    Hide();
    Player::Save();
    ContainerPlayers::CurrentSelected()->PrintStatus();
    LoadingScreen::Instance().LoadSceneLockTime(nextScene);
}

void ProfileNewUI::DelectAct(int indx) {
    // The slot is chosen before the question, because erase looks up the selected player.
    ContainerPlayers::ChooseSlot(indx);
    Hide();
    // Runs after this method has returned, so it holds its own copy of the index.
    const auto erase = [this, indx] {
        AudioHolder::Click();
        Show();
        // Read before DeletePlayer, and used as an index into buttons, so it has to match the
        // slot.
        const int id = ContainerPlayers::CurrentSelected()->id;
        buttons[id]->SetCreateBtn();
        GameEventsManager::Instance().ClearedProfile(id);
        ContainerPlayers::DeletePlayer(indx);
    };
    confirm->Confirm(Localization::GlobalStr("PROF_ERASE_CONF"), erase, [this] {
        AudioHolder::Cancel();
        Show();
    });
}

void ProfileNewUI::BackAct() {
    Hide();
    AudioHolder::Cancel();
    // Empty if the screen was only ever opened without a callback.
    if (callback) callback();
}

}  // namespace talvoran
