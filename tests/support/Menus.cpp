/*
 * Walks the menus as a player would, by clicks and drags, from the title to a mission in flight.
 * FlyMission chains ChooseMission, SkipBriefing, ChooseAircraft and TakeOff, each of which starts
 * on the screen where the one before ended. A wait that runs out throws and names what was
 * missing, so a lost step fails where it happens. Fixed pauses between the steps give the screens
 * time to settle before the next click.
 */
#include "support/Menus.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/Toggle.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/lists/UIListHorizontalLayout.h"
#include "game/menus/selection/CampaignSelector.h"
#include "game/missions/Mission.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/house/AdMessage.h"
#include "game/services/house/InAdWindow.h"
#include "support/Game.h"

namespace talvoran {

namespace {

void WaitFor(Play& play, const std::string& what, const std::function<bool()>& condition) {
    if (!play.RunUntil(condition, 30s)) throw std::runtime_error("Waited in vain for " + what);
}

bool ShowsString(Play& play, const char* key) { return play.Shows(Localization::GlobalStr(key)); }

void WaitForString(Play& play, const char* key) {
    WaitFor(play, key, [&] { return ShowsString(play, key); });
}

}  // namespace

// Two kinds of ad count. The window is looked up among inactive objects too, so being found is not
// enough: it must also be enabled.
bool HouseAdShowing() {
    const Ref<AdStore> popup = FindComponent<AdStore>();
    const Ref<InAdWindow> window = FindComponent<InAdWindow>(Include::Inactive);
    return (popup && popup->canvas->IsActive()) || (window && window->IsEnabled());
}

void SkipHouseAd(Play& play) {
    if (const Ref<AdStore> popup = FindComponent<AdStore>(); popup && popup->canvas->IsActive())
        return play.Click("Popup/Panel/ClosePopup");
    const Ref<InAdWindow> window = FindComponent<InAdWindow>(Include::Inactive);
    if (!window || !window->IsEnabled()) throw std::runtime_error("No house ad is showing");
    play.Run(0.5s);
    play.ClickAt(window->btnClose.area.Center());
}

void WaitForScene(Play& play, const std::string& scene) {
    WaitFor(play, scene, [&] { return Scenes::ActiveName() == scene; });
    WaitOutTheHold(play);
    // A CloseCard may stand while the overlay is still up, so either ends this wait.
    WaitFor(play, "the overlay to go",
            [&] { return !LoadingScreen::Instance().Owner().IsActive() || Object::Find("CloseCard"); });
    // A notice, such as that of an extra mission, stands over a house ad and is closed first, as a player would.
    if (Object::Find("MsgWindow") && HouseAdShowing()) {
        play.Run(0.6s);
        play.ClickAt({640, 360});
        // Closing one thing may uncover another, so the whole wait starts over until nothing is
        // left to close.
        return WaitForScene(play, scene);
    }
    if (Object::Find("CloseCard") || HouseAdShowing()) {
        Object::Find("CloseCard") ? play.Click("CloseCard") : SkipHouseAd(play);
        return WaitForScene(play, scene);
    }
    play.RunFrames(2);
}

void BootToMenu(Play& play) {
    // Set before the boot, so that the start-up already finds the tutorial dealt with.
    TutorialProgress::MarkSkipped();
    Boot(play);
    play.Run(1s);
}

void ChooseMode(Play& play, const std::string& mode) {
    play.ClickText(mode);
    WaitForScene(play, "MissionScreen");
}

void ChooseCampaign(Play& play, const std::string& campaign) {
    CloseAnnouncements(play);
    // Without the prompt for a campaign there is nothing to choose, and the call ends here.
    if (!ShowsString(play, "MAP_CHOOSE_CAMPAIGN")) return;
    FocusCard(play, campaign);
    play.ClickText(campaign);
    WaitForString(play, "MAP_CHOOSE_MISSION");
}

int CloseAnnouncements(Play& play) {
    int count = 0;
    for (; ShowsString(play, "ING_TOUCH"); ++count) {
        play.Run(1.2s);
        play.ClickAt(Screen::Size() / 2.f);
    }
    return count;
}

void FocusCard(Play& play, const std::string& name) {
    const Ref<ZVUI::UIListHorizontalLayout> row = FindComponent<ZVUI::UIListHorizontalLayout>();
    int wanted = 0;
    std::string cards;
    for (; wanted < row->Count() && row->GetItemAt(wanted)->title->text != name; ++wanted)
        cards += " \"" + row->GetItemAt(wanted)->title->text + '"';
    if (wanted == row->Count()) throw std::runtime_error("There is no card \"" + name + "\" among" + cards);
    play.Run(0.7s);
    if (row->SeletedIndex() == wanted) return;
    // Dragged past the cards between, since a tap on one of those might rent it.
    const auto card = [&] { return row->GetItemAt(wanted)->Get<UiRect>()->ScreenRect().Center(); };
    const Vec2 middle(Screen::Size().x / 2, card().y);
    // A row that pages itself focuses only the card that it brings to the middle.
    const auto far = [&] {
        // On a screen 1280 wide the middle is 640, so a card more than 512 away from it is far,
        // and each drag is 320 long. A card 700 to the right gets one drag to the left, which
        // brings it to about 380 if the row follows the pointer.
        return row->useExternalSnap ? row->SeletedIndex() != wanted : std::abs(card().x - middle.x) > middle.x * 0.8f;
    };
    // No more drags than cards, so a row that does not move cannot hold the loop.
    for (int drags = 0; drags < row->Count() && far(); ++drags) {
        play.Drag(middle, middle - Vec2(Sign(card().x - middle.x) * middle.x * 0.5f, 0), 1s);
        play.Run(1s);
    }
    if (!row->useExternalSnap) play.ClickAt(card());
    play.Run(0.7s);
}

void ChooseMission(Play& play, const std::string& mission) {
    CloseAnnouncements(play);
    FocusCard(play, mission);
    play.ClickText(mission);
    WaitForScene(play, "HangarScreen");
}

void SkipBriefing(Play& play) {
    if (Object::Find("Skip")) play.Click("Skip");
    WaitForString(play, "HANG_CHOOSE_AIRCRAFT");
    play.Run(0.6s);
}

void ShowAircraft(Play& play, const std::string& aircraft) {
    const std::string button = "Button - " + aircraft;
    const Rect tile = play.Find<SpriteButton>(button).ScreenRect();
    // The tile's height is counted from the opposite edge to the pointer's, hence the subtraction.
    const Vec2 grip(Screen::Size().x * 0.4f, Screen::Size().y - tile.Center().y);
    // For a width of 1280 the grip is at 512: a tile more than 409.6 away from it is pulled by
    // 460.8, in a single drag.
    if (const float away = tile.Center().x - grip.x; std::abs(away) > grip.x * 0.8f) {
        play.Drag(grip, grip - Vec2(Sign(away) * grip.x * 0.9f, 0));
        play.Run(1s);
    }
    play.Click(button);
    play.Run(1.5s);
}

void ChooseAircraft(Play& play, const std::string& aircraft) {
    ShowAircraft(play, aircraft);
    play.Click("Action");
    WaitFor(play, "the weapons store", [] { return bool(Object::Find("TakeOff")); });
    play.RunFrames(3);
}

void TakeOff(Play& play, bool boosted) {
    // A click flips the switch, so it is clicked only if it is in the wrong position.
    if (play.Find<Toggle>("BoostSwitch").IsOn() != boosted) play.Click("BoostSwitch");
    play.RunFrames(3);
    play.Click("TakeOff");
    // Taking off may raise a question, about flying unarmed or about boosts, and it must be
    // answered before the scene loads.
    if (Object::Find("FlyUnarmed"))
        play.Click("FlyUnarmed");
    else if (ShowsString(play, "BOOST_WEAPONS_WARN"))
        play.ClickText(Localization::GlobalStr("MENU_YES"));
    // The name serves the timeout message; the wait itself ends at any scene but the hangar and
    // the loading screen.
    const std::string scene = ContainerPlayers::CurrentSelected()->SelectedMission()->scene;
    // Some missions' scenes only pass the player on to another.
    WaitFor(play, scene,
            [] { return Scenes::ActiveName() != "HangarScreen" && Scenes::ActiveName() != "LoadingScreen"; });
    WaitUntilFlying(play);
}

void FlyMission(Play& play, const std::string& mission, const std::string& aircraft) {
    ChooseMission(play, mission);
    SkipBriefing(play);
    ChooseAircraft(play, aircraft);
    TakeOff(play);
}

}  // namespace talvoran
