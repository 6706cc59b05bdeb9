#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Event.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class Image;
class Text;
class Texture;

/// Shows whether the player is signed in to the game services, and signs in and out. It takes the back key only while
/// its play menu is open.
class GPlayMenu : public ABackButtonHandler {
public:
    Ref<Text> boxText;
    Ref<Image> iconImg;
    Asset<Texture> loggedSptGPlay, offlineSptGPlay;
    bool showAtStart = false;
    Event<> onShowMainMenu, onShowPlayMenu, onHidePlayMenu;

    void Show();
    void LogIn();
    /// Signs in again a player who was signed in last time, asks a new one once, and leaves all others alone.
    void CheckGplay();
    void ButtonPressed();
    void ShowAchievements();
    /// Asks first.
    void LogOut();
    void BackFromPlayMenu();
    void HandleBackButton() override;

    static void Describe(Type<GPlayMenu>& type);

private:
    void Started() override;
    void Destroying() override;
    Routine WatchSignIn();
    void ShowSignedIn();
    void ShowSignedOut();
    void SignIn(Callback onFailure);
    void SignOut();
    Routine RecoverProfilesAfterSignIn();
    void RecoverProfiles();

    bool showingPlayMenu = false;
    bool reloadPending = false;
    RoutineHandle delayedRecoverProfile;
};

}  // namespace talvoran
