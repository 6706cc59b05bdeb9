/*
 * Shows the missions of the chosen campaign as cards and as points on a globe, and starts the way
 * to the one picked. CampaignSelected builds both from one MInfoContainer, and only when the
 * campaign changes. FocusedOnIndex moves the focus among the points, while a picked card goes
 * through SelectedIndex to ChooseLevel, which stores the mission in the profile and loads the next
 * scene. Cards, points and the campaign's mission list share one index, so their orders must
 * agree. SelectMissionSelector passes a campaign on through events and stores the view preference.
 */
#include "game/menus/selection/SelectMissionMenu.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/content/Campaign.h"
#include "game/menus/globe/MInfoContainer.h"
#include "game/menus/globe/MissionInfo.h"
#include "game/menus/globe/RotateDragSphere.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/lists/LayoutListItem.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

namespace {

// An integer preference: 0 for the legacy view, 1 for the carousel. Another key would lose the
// stored choice.
constexpr const char* ViewKey = "campSelectMode";

}  // namespace

void SelectMissionSelector::Describe(Type<SelectMissionSelector>& type) {
    type.Field<&SelectMissionSelector::onBack>()
        .Field<&SelectMissionSelector::onCarouselSetup>()
        .Field<&SelectMissionSelector::onCarouselSelected>()
        .Operation("CampaignSelected", &SelectMissionSelector::CampaignSelected)
        .Operation("Reload", &SelectMissionSelector::Reload)
        .Operation("SetLegacyMode", &SelectMissionSelector::SetLegacyMode)
        .Operation("SetCarouselMode", &SelectMissionSelector::SetCarouselMode)
        .Operation("Back", &SelectMissionSelector::Back);
}
TALVORAN_COMPONENT(SelectMissionSelector);

void SelectMissionSelector::CampaignSelected(Ref<Campaign> campaign) {
    // Kept so that Reload can raise the same two events again.
    selectedCampaign = campaign;
    onCarouselSetup();
    onCarouselSelected(campaign);
}

void SelectMissionSelector::SetLegacyMode() { Preferences::SetInt(ViewKey, 0); }
void SelectMissionSelector::SetCarouselMode() { Preferences::SetInt(ViewKey, 1); }

void SelectMissionMenu::Describe(Type<SelectMissionMenu>& type) {
    type.Field<&SelectMissionMenu::layout>()
        .Field<&SelectMissionMenu::earth>()
        .Field<&SelectMissionMenu::lookAt>()
        .Field<&SelectMissionMenu::onShow>()
        .Field<&SelectMissionMenu::onHide>()
        .Field<&SelectMissionMenu::onLoading>()
        .Field<&SelectMissionMenu::onBack>()
        .Field<&SelectMissionMenu::onShowRental>()
        .Field<&SelectMissionMenu::onHideRental>()
        .Operation("CampaignSelected", &SelectMissionMenu::CampaignSelected)
        .Operation("ReloadAllMissionButtons", &SelectMissionMenu::ReloadAllMissionButtons)
        .Operation("FocusedOnIndex", &SelectMissionMenu::FocusedOnIndex)
        .Operation("Show", &SelectMissionMenu::Show)
        .Operation("Hide", &SelectMissionMenu::Hide)
        .Operation("ShowLoading", &SelectMissionMenu::ShowLoading)
        .Operation("Back", &SelectMissionMenu::Back)
        .Operation("Lock", &SelectMissionMenu::Lock);
}
TALVORAN_COMPONENT(SelectMissionMenu);

void SelectMissionMenu::CampaignSelected(Ref<Campaign> camp) {
    // Has to run before currentContainer is used below. Choosing the same campaign again keeps its
    // cards and points.
    if (camp != currentCampaign) Build(*camp);
    currentCampaign = camp;
    ContainerPlayers::CurrentSelected()->currentCampaign = camp->campaign_name;
    Show();
    // A negative index, such as -1, becomes 0, the first card.
    const int index = std::max(currentContainer->LastMissionIndex(), 0);
    layout->Show(index);
    FocusedOnIndex(index);
}

void SelectMissionMenu::Build(Campaign& camp) {
    if (currentContainer) currentContainer->Owner().Destroy();
    layout->Clear();
    currentContainer = MInfoContainer::Create(camp.infoContainerTemplate, camp, *earth->childObj);
    currentContainer->SetupMI(earth, lookAt, true);
    List<ZVUI::ItemData> cards;
    // MissionLayoutListItem casts customData to MInfo, so exactly that type has to be stored.
    for (const MInfo& record : currentContainer->missionInfos) cards.emplace_back().customData = record;
    layout->Setup(cards, [self = Ref(this)](int index) { self->SelectedIndex(index); });
    (camp.hasRentalMissions ? onShowRental : onHideRental)();
}

// Emptying currentCampaign makes the same campaign look new to CampaignSelected, which forces a
// Build.
void SelectMissionMenu::ReloadAllMissionButtons() { CampaignSelected(std::exchange(currentCampaign, nullptr)); }

void SelectMissionMenu::SelectedIndex(int index) {
    const List<Ref<MissionRecord>>& missions = currentCampaign->GetMissionsList();
    if (!missions.HasIndex(index)) return Log::Error("Invalid Index");
    ChooseLevel(*missions[index].As<Mission>());
}

void SelectMissionMenu::ChooseLevel(Mission& mission) {
    ContainerPlayers::CurrentSelected()->SetNextMission(mission);
    ShowLoading();
    SetEnabled(false);
    GameEventsManager::Instance().ChoosedMission(std::to_string(mission.missionID), mission.GetMissionNameInEnglish());
    LoadingScreen::Instance().LoadSceneLockTime("HangarScreen");
}

void SelectMissionMenu::FocusedOnIndex(int index) {
    const List<Ref<MissionInfo>>& points = currentContainer->GetInfos();
    if (!points.HasIndex(index)) return;
    // The last index may come from a longer campaign, say 9 when this one has 5 points, so it is
    // checked too. The old point is cleared first, so that focusing the same one again leaves it
    // focused.
    if (points.HasIndex(lastFocusedIndex)) points[lastFocusedIndex]->OnFocus(false);
    points[index]->OnFocus(true);
    lastFocusedIndex = index;
}

void SelectMissionMenu::Show() {
    // There is no container until the first campaign has been built.
    if (currentContainer) currentContainer->SetAllActive(true);
    onShow();
}

void SelectMissionMenu::Hide() {
    if (currentContainer) currentContainer->SetAllActive(false);
    onHide();
    layout->Hide();
}

void SelectMissionMenu::ShowLoading() {
    layout->Hide();
    onLoading();
}

void SelectMissionMenu::Back() {
    Hide();
    onBack();
}

void SelectMissionMenu::HandleBackButton() {
    if (!lockedWaiting) Back();
}

void SelectMissionMenu::Lock(bool doLock) {
    // HandleBackButton reads this flag; a direct call of Back still works while locked. If the
    // object has no Canvas, the flag is all that changes.
    lockedWaiting = doLock;
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->SetEnabled(!doLock);
}

}  // namespace talvoran
