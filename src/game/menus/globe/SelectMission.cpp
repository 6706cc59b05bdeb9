/*
 * Runs the view in which a campaign's missions are points on a globe. CampaignSelected throws away
 * the old points, takes or builds new ones, turns the globe to the last mission and calls Show.
 * From then on Frame hands touches to the points, and ShowNeighbour steps between those that are
 * not locked. ChooseLevel ends the view: it sets `loading`, which blocks touches and the back
 * button, and loads the hangar after a second.
 */
#include "game/menus/globe/SelectMission.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/app/StateKeeper.h"
#include "game/app/Utilities.h"
#include "game/content/Campaign.h"
#include "game/content/GameContentController.h"
#include "game/localization/Localization.h"
#include "game/menus/globe/Button3D.h"
#include "game/menus/globe/MInfoContainer.h"
#include "game/menus/globe/MissionInfo.h"
#include "game/menus/globe/RotateDragSphere.h"
#include "game/menus/selection/CampaignSelector.h"
#include "game/menus/selection/MissionLocks.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/coins/Rentals.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CoinsManager.h"

namespace talvoran {

void SelectMission::Describe(Type<SelectMission>& type) {
    type.Field<&SelectMission::earth>()
        .Field<&SelectMission::parent>()
        .Field<&SelectMission::lookAt>()
        .Field<&SelectMission::toDeactivate>()
        .Field<&SelectMission::textProp>()
        .Field<&SelectMission::textSizeProp>()
        .Field<&SelectMission::textStyle>()
        .Field<&SelectMission::cameras>()
        .Field<&SelectMission::fovConstant>()
        .Field<&SelectMission::campaignSelector>()
        .Field<&SelectMission::onShow>()
        .Field<&SelectMission::onHide>()
        .Field<&SelectMission::onBack>()
        .Operation("CampaignSelected", &SelectMission::CampaignSelected)
        .Operation("ShowCurrentCampaign", &SelectMission::ShowCurrentCampaign)
        .Operation("Show", &SelectMission::Show)
        .Operation("Hide", &SelectMission::Hide)
        .Operation("Back", &SelectMission::Back)
        .Operation("BackToCampaignSelector", &SelectMission::BackToCampaignSelector)
        .Operation("EnableAll", &SelectMission::EnableAll)
        .Operation("HideAndDisableAll", &SelectMission::HideAndDisableAll)
        .Operation("HideAll", &SelectMission::HideAll)
        .Operation("ShowNext", &SelectMission::ShowNext)
        .Operation("ShowPrevious", &SelectMission::ShowPrevious);
}
TALVORAN_COMPONENT(SelectMission);

void SelectMission::Started() {
    // A campaign may have been selected before this runs, and its view must then stay enabled.
    SetEnabled(bool(currentContainer));
    textStyle.fontSize = std::trunc(textSizeProp * Screen::Size().x);
    // With 90, a 16:9 screen gets about 50.6 degrees and a 4:3 screen 67.5.
    for (const Ref<Camera>& camera : cameras) camera->fieldOfView = fovConstant / (Screen::Size().x / Screen::Size().y);
}

void SelectMission::CampaignSelected(Ref<Campaign> campaign) {
    if (currentContainer) {
        currentContainer->Clear();
        currentContainer->Owner().Destroy();
    }
    Player& player = *ContainerPlayers::CurrentSelected();
    player.currentCampaign = campaign->campaign_name;
    currentContainer = {};
    // Survival and free flight bring their own points, which name their missions.
    const StateKeeper::gameMode mode = StateKeeper::Instance().GameMode();
    const Ref<MInfoSelector> modePoints = Get<MInfoSelector>();
    if (modePoints && (mode == StateKeeper::gameMode::SURVIVAL || mode == StateKeeper::gameMode::FREE_FLIGHT)) {
        mInfos = modePoints->getMInfos();
        currentContainer = modePoints->Built();
    }
    // An empty `Built()` lands here too, and the mode's list is then replaced by the template's
    // points.
    if (!currentContainer) {
        currentContainer = MInfoContainer::Create(campaign->infoContainerTemplate, *campaign, *parent);
        currentContainer->SetupMI(earth, lookAt, false);
        mInfos = currentContainer->GetInfos();
    }
    const int entry = player.LastMissionCurrentCampaign() == -1 ? 0 : currentContainer->LastMissionIndex();
    // A negative index from the container becomes 0 for stepping, but the globe is then not
    // turned, as the check below still uses `entry`.
    minfoIndex = std::max(entry, 0);
    if (mInfos.HasIndex(entry)) earth->CenterPosition({Screen::Size() / 2.f, 0}, mInfos[entry]->Owner());
    Owner().SetActive(true);
    Show();
}

void SelectMission::ShowCurrentCampaign() {
    CampaignSelected(GameContentController::GetCampaign(ContainerPlayers::CurrentSelected()->CampaignKey()));
}

void SelectMission::Show() {
    EnableAll();
    SetEnabled(true);
    onShow();
}

// The points stay built, so Show can bring them back without CampaignSelected.
void SelectMission::Hide() {
    HideAndDisableAll();
    SetEnabled(false);
    onHide();
}

void SelectMission::Back() {
    Hide();
    onBack();
}

void SelectMission::HandleBackButton() {
    if (!loading) Back();
}

// Closes the dialogs only: the points are not deactivated here, and neither `onHide` nor `onBack`
// is raised.
void SelectMission::BackToCampaignSelector() {
    if (loading) return;
    HideAll();
    campaignSelector->BackToCampaign();
}

void SelectMission::EnableAll() {
    if (currentContainer) currentContainer->SetAllActive(true);
}

void SelectMission::HideAndDisableAll() {
    HideAll();
    if (currentContainer) currentContainer->SetAllActive(false);
}

void SelectMission::HideAll() {
    for (const Ref<MissionInfo>& point : mInfos) point->HideDialog();
}

void SelectMission::ShowNeighbour(int direction) {
    const int count = mInfos.Count();
    // The last step comes back to the current point, so a sole unlocked mission is found again. If
    // all are locked, or there are none, nothing changes.
    for (int steps = 1; steps <= count; ++steps) {
        // Adding `count` once is enough, as there are at most `count` steps back: of 5 points, one
        // step back from 0 gives 4.
        const int index = (minfoIndex + direction * steps + count) % count;
        if (mInfos[index]->Locked()) continue;
        minfoIndex = index;
        // ShowDialog would close a dialog that is open.
        if (!mInfos[index]->IsShowingDialog()) mInfos[index]->ShowDialog();
        return;
    }
}

// A rental is tried only for a mission that needs one. If it fails, the player is told of the
// missing coins, and the view stays usable with no mission set.
void SelectMission::ChooseLevel(Mission& mission) {
    // The way through the globe costs the same coins as the mission's card.
    if (MissionLocks::NeedsRental(mission) && !MissionRental::Instance().TryRentAirplane(mission))
        return CoinsManagerHolder::CoinsManager()->NotEnoughCoins(
            ZarvelIAP::Instance().GetMissingCoins(mission.coinsPrice));
    DeactivateOnLoad();
    ContainerPlayers::CurrentSelected()->SetNextMission(mission);
    StartRoutine("LoadHangar", LoadHangar());
}

// Does not go through Hide, as the component must stay enabled for Gui to draw the loading text.
void SelectMission::DeactivateOnLoad() {
    loading = true;
    HideAndDisableAll();
    for (const Ref<Object>& object : toDeactivate) object->SetActive(false);
}

Routine SelectMission::LoadHangar() {
    co_await Seconds(1);
    Scenes::Load("HangarScreen");
}

void SelectMission::Frame() {
    for (const Touch& touch : Input::Touches()) {
        // Only the start of a touch is dropped over the canvas; its later phases still reach the
        // points.
        if (touch.phase == TouchPhase::Began && Canvas::GraphicAt(touch.position)) continue;
        // A dialog's button keeps the touch from the dots that lie behind it.
        const auto onButton = std::ranges::find_if(mInfos, [&](const Ref<MissionInfo>& point) {
            return point->IsShowingDialog() && point->selectMissison->ScreenRect().Contains(touch.position);
        });
        const bool shielded = touch.phase == TouchPhase::Began && onButton != mInfos.end();
        // `loading` is read anew for each point, since a CheckTouch may lead to ChooseLevel.
        // `onButton` is followed only when shielded, when it cannot be the end.
        for (const Ref<MissionInfo>& point : mInfos)
            if (!loading && (!shielded || point == *onButton)) point->CheckTouch(touch);
    }
}

void SelectMission::Gui() {
    if (loading) GuiPen().Label(RectUtility::PropToRect(textProp), Localization::GlobalStr("ING_LOADING"), textStyle);
}

}  // namespace talvoran
