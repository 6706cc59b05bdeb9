/*
 * Keeps a status box in step with the login, and remembers in the preferences whether to sign in
 * again unasked. A sign-in goes through SignIn to the service; on success a delayed routine
 * reloads the profiles and then shows the player's name, on failure the offline state returns.
 */
#include "game/menus/title/GPlayMenu.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/events/GPlay.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

namespace {

constexpr const char* LoggedLastTime = "loggedLastTime";
constexpr const char* AlreadyAsked = "alreadyAskedForGplay";
constexpr const char* LoggedOff = "gpLoggedOff";

bool IsSet(const char* key) { return Preferences::GetInt(key) == 1; }

void Store(const char* key, bool value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

}  // namespace

void GPlayMenu::Describe(Type<GPlayMenu>& type) {
    type.Field<&GPlayMenu::boxText>()
        .Field<&GPlayMenu::iconImg>()
        .Field<&GPlayMenu::loggedSptGPlay>()
        .Field<&GPlayMenu::offlineSptGPlay>()
        .Field<&GPlayMenu::showAtStart>()
        .Field<&GPlayMenu::onShowMainMenu>()
        .Field<&GPlayMenu::onShowPlayMenu>()
        .Field<&GPlayMenu::onHidePlayMenu>()
        .Operation("Show", &GPlayMenu::Show)
        .Operation("LogIn", &GPlayMenu::LogIn)
        .Operation("CheckGplay", &GPlayMenu::CheckGplay)
        .Operation("ButtonPressed", &GPlayMenu::ButtonPressed)
        .Operation("ShowAchievements", &GPlayMenu::ShowAchievements)
        .Operation("LogOut", &GPlayMenu::LogOut)
        .Operation("BackFromPlayMenu", &GPlayMenu::BackFromPlayMenu);
}
TALVORAN_COMPONENT(GPlayMenu);

void GPlayMenu::Started() {
    SetEnabled(showingPlayMenu);
    StartRoutine(WatchSignIn());
}

void GPlayMenu::Destroying() {
    // If the menu goes away during the wait, the routine cannot finish, so the reload announced by
    // SetAsLoadingSave is done here.
    if (reloadPending) RecoverProfiles();
}

Routine GPlayMenu::WatchSignIn() {
    ShowSignedOut();
    while (!GPlay::Instance().IsLogged()) co_await NextFrame();
    if (showAtStart) Show();
}

void GPlayMenu::Show() {
    Owner().SetActive(true);
    const bool logged = GPlay::Instance().IsLogged();
    if (logged) {
        ShowSignedIn();
        GameEventsManager::Instance().LoggedInGooglePlay();
    } else {
        ShowSignedOut();
    }
    onShowMainMenu();
    Log::Info("Google Play Menu is logged " + ToText(logged));
}

void GPlayMenu::ShowSignedIn() {
    Store(LoggedLastTime, true);
    iconImg->picture = loggedSptGPlay;
    boxText->text = Format("[{0}]", GPlay::Instance().UserName());
}

void GPlayMenu::ShowSignedOut() {
    iconImg->picture = offlineSptGPlay;
    boxText->text = Localization::GlobalStr("GP_OFFLINE");
}

void GPlayMenu::LogIn() { GPlay::Instance().IsLogged() ? Show() : CheckGplay(); }

void GPlayMenu::CheckGplay() {
    // A player marked as signed in last time goes straight to SignIn, even if LoggedOff is still
    // set from an earlier sign-out. For a new one AlreadyAsked is stored before the attempt, so if
    // that fails, the next call gets no further than Show.
    if (!IsSet(LoggedLastTime)) {
        if (IsSet(AlreadyAsked) || IsSet(LoggedOff)) return Show();
        Store(AlreadyAsked, true);
    }
    SignIn([] { Store(LoggedLastTime, false); });
}

void GPlayMenu::ButtonPressed() {
    if (!GPlay::Instance().IsLogged()) return SignIn({});
    onShowPlayMenu();
    showingPlayMenu = true;
    SetEnabled(true);
}

void GPlayMenu::SignIn(Callback onFailure) {
    boxText->text = Localization::GlobalStr("GP_CONNECTING");
    // The answer can arrive after the menu is destroyed, so both callbacks hold a Ref and test it
    // before use. The caller's onFailure runs even then, as what it stores does not need the menu.
    const auto succeeded = [self = Ref(this)] {
        if (!self) return;
        // Stops the routine of an earlier sign-in, so that two of them do not reload the profiles
        // one after the other.
        self->delayedRecoverProfile.Stop();
        self->delayedRecoverProfile = self->StartRoutine(self->RecoverProfilesAfterSignIn());
    };
    const auto failed = [self = Ref(this), onFailure] {
        if (onFailure) onFailure();
        if (self) self->ShowSignedOut();
    };
    GPlay::Instance().Login(succeeded, failed, true);
}

Routine GPlayMenu::RecoverProfilesAfterSignIn() {
    reloadPending = true;
    ContainerPlayers::SetAsLoadingSave();
    // Waits two seconds, then for the login to show, then two more, so the reload comes at least
    // four seconds after the sign-in succeeded.
    co_await RealSeconds(2);
    while (!GPlay::Instance().IsLogged()) co_await NextFrame();
    co_await RealSeconds(2);
    GPlay::Instance().IsCompletedCloudSave = true;
    RecoverProfiles();
    ShowSignedIn();
}

void GPlayMenu::RecoverProfiles() {
    // Cleared here, so that Destroying does not load a second time.
    reloadPending = false;
    ContainerPlayers::LoadAllPlayerSaves(false);
}

void GPlayMenu::ShowAchievements() { GPlay::Instance().ShowAchievements(); }

void GPlayMenu::LogOut() {
    ConfirmDialogUI::Instance().Show(Localization::GlobalStr("ING_WARNING"), Localization::GlobalStr("GP_CONFIRM_SO"),
                                     Localization::GlobalStr("GP_LOGOUT"), Localization::GlobalStr("IAP_CANCEL"),
                                     [this] { SignOut(); }, {});
}

void GPlayMenu::SignOut() {
    Store(LoggedLastTime, false);
    Store(LoggedOff, true);
    // The log-out comes before BackFromPlayMenu, whose Show reads the login again: a player still
    // logged in would get LoggedLastTime set back to true.
    GPlay::Instance().LogOut();
    // A routine left running would reload the profiles once more and end in ShowSignedIn, after
    // the player has signed out.
    delayedRecoverProfile.Stop();
    RecoverProfiles();
    BackFromPlayMenu();
}

void GPlayMenu::BackFromPlayMenu() {
    showingPlayMenu = false;
    onHidePlayMenu();
    SetEnabled(false);
    Show();
}

void GPlayMenu::HandleBackButton() {
    if (showingPlayMenu) BackFromPlayMenu();
}

}  // namespace talvoran
