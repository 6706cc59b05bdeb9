/*
 * Runs the aircraft store as a small state machine: SELLING while the player browses, ALERTING
 * while the locked window is up, CLOSED otherwise. SelectedPlane() hides the status and starts
 * ShowPlane(), a routine that lowers the lift, swaps the model, raises the lift and calls
 * ShowStatus() to fill the panel and the button. CheckBuy(), CheckRent() and Selected() then act
 * on that aircraft, and a successful purchase or rental ends in Selected() too. ShowStatus() and
 * Price() dereference `selected`, so SelectedPlane() or InstantiatePlane() has to run before them.
 */
#include "game/menus/hangar/AirplaneStore.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Time.h"
#include "game/app/AudioHolder.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/Airplane.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/menus/hangar/AirplaneMenuSelection.h"
#include "game/menus/hangar/AirplaneStoreWidgets.h"
#include "game/menus/hangar/Hangar.h"
#include "game/menus/unlocks/NewContentWindow.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/coins/Rentals.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CoinsManager.h"
#include "game/services/coins/ui/MoneyUi.h"
#include "game/services/events/GameEventsManager.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace talvoran {

namespace {

// Both clips play at this speed, so MoveLift() divides a clip's length by it to find the time of
// arrival.
constexpr float LiftSpeed = 2;

AirplaneMenuSelection& Row() { return *AirplaneMenuSelection::Instance(); }

}  // namespace

void AirplaneStore::Describe(Type<AirplaneStore>& type) {
    type.Field<&AirplaneStore::hangarObj>()
        .Field<&AirplaneStore::planeSpot>()
        .Field<&AirplaneStore::mainCanvas>()
        .Field<&AirplaneStore::selectRentBuyButton>()
        .Field<&AirplaneStore::planeLockedWindow>()
        .Field<&AirplaneStore::statsPanel>()
        .Field<&AirplaneStore::_coinsManager>()
        .Field<&AirplaneStore::_moneyUi>()
        .Field<&AirplaneStore::saleTag>()
        .Field<&AirplaneStore::onShowStats>()
        .Field<&AirplaneStore::onHideStats>()
        .Operation("Back", &AirplaneStore::Back)
        .Operation("ShowMissionBriefing", &AirplaneStore::ShowMissionBriefing)
        .Operation("Hide", &AirplaneStore::Hide)
        .Operation("BackFromStore", &AirplaneStore::BackFromStore)
        .Operation("UpdateStatus", &AirplaneStore::UpdateStatus)
        .Operation("Selected", &AirplaneStore::Selected)
        .Operation("CheckBuy", &AirplaneStore::CheckBuy)
        .Operation("CheckRent", &AirplaneStore::CheckRent);
}
TALVORAN_COMPONENT(AirplaneStore);

namespace {

/// Off unless the remote values hold a sale; never more than nine tenths off.
int SalePercentage() { return std::clamp(RemoteConfigManager::GetInt("aircraft_sale_percent", 0), 0, 90); }

}  // namespace

void AirplaneStore::Started() {
    selectRentBuyButton->Owner().SetActive(false);
    selectedIndx = Hangar::StoredSlot();
    mainCanvas->SetActive(false);
}

void AirplaneStore::ShowStore() {
    state = StoreState::SELLING;
    Row().Show();
    mainCanvas->SetActive(true);
    selectRentBuyButton->SetupWithSelect();
    // With -1 no aircraft is chosen, so there is nothing to select or to centre the row on.
    if (selectedIndx == -1) return HideStatus();
    Row().Selected(selectedIndx);
    Row().CenterLayoutOnSelectd();
}

void AirplaneStore::Close() {
    // Leaving during the half second that Selecting() waits has to stop it, or it would still
    // confirm an aircraft to the hangar.
    StopRoutine("Selecting");
    state = StoreState::CLOSED;
    Hide();
}

void AirplaneStore::Back() {
    Close();
    Hangar::Instance()->BackFromPlaneStore();
}

void AirplaneStore::ShowMissionBriefing() {
    Close();
    Row().ForceHide();
    Hangar::Instance()->ShowBriefing();
}

void AirplaneStore::Hide() {
    Row().Hide();
    HideStatus();
    mainCanvas->SetActive(false);
}

void AirplaneStore::BackFromStore() {
    mainCanvas->SetActive(true);
    Row().Show();
    ShowStatus();
}

void AirplaneStore::HideMainCanvas() {
    // The flag lets only the first of repeated calls through: hide, hide, show runs Hide() once
    // and BackFromStore() once.
    if (std::exchange(showMainCanvas, false)) Hide();
}

void AirplaneStore::ShowMainCanvas() {
    if (!std::exchange(showMainCanvas, true)) BackFromStore();
}

void AirplaneStore::UpdateStatus() { Row().Reset(); }

// Choosing the aircraft whose status is already up does nothing. If it is the same aircraft with
// its status hidden, only the status comes back and the lift stays where it is.
void AirplaneStore::SelectedPlane(int idx) {
    if (idx == selectedIndx && showStatus) return;
    selected = PlaneManager::Instance()->GetAirplaneCompByIndex(idx);
    if (std::exchange(selectedIndx, idx) == idx) return ShowStatus();
    HideStatus();
    // A ride under way is dropped here, and the new routine takes the lift over in whatever move
    // it finds it.
    StopRoutine("ShowPlane");
    StartRoutine("ShowPlane", ShowPlane());
}

void AirplaneStore::MoveLift(std::string_view clip) {
    Animator& lift = *hangarObj->Get<Animator>();
    lift.SetSpeed(clip, LiftSpeed);
    lift.Play(clip);
    // A clip of 3 seconds at speed 2 arrives 1.5 seconds from now. The time lives in a member so
    // that a ShowPlane() started in mid-move can wait for just the rest of it.
    liftArrivesAt = Time::Now() + lift.Length(clip) / LiftSpeed;
}

Wait AirplaneStore::LiftArrival() const { return Seconds(liftArrivesAt - Time::Now()); }

Routine AirplaneStore::ShowPlane() {
    const Ref<Animator> lift = hangarObj->Get<Animator>();
    // A rising lift finishes its move before it is sent down. One already going down, left by a
    // stopped routine, is not restarted, so quick choices share one descent.
    if (lift->IsPlaying("up")) co_await LiftArrival();
    if (!lift->IsPlaying("down")) MoveLift("down");
    co_await LiftArrival();
    // The model is swapped while the lift is down.
    InstantiatePlane(selectedIndx);
    MoveLift("up");
    // The store may have closed or raised an alert during the ride; the status must not appear
    // then.
    if (!showStatus && state == StoreState::SELLING) ShowStatus();
}

void AirplaneStore::InstantiatePlane(int idx) {
    PlaneManager& planes = *PlaneManager::Instance();
    // Set here as well, since a caller that skips the lift can pass an index that SelectedPlane()
    // never saw.
    selectedIndx = idx;
    if (instantiated) instantiated->Destroy();
    instantiated = planes.InstantiateByIndex(idx)->Owner();
    instantiated->SetParent(planeSpot, false);
    instantiated->SetLocalRotation({});
    // Only the height comes from the adjusted position; zero in x and z keeps the model centred on
    // the spot.
    instantiated->SetLocalPosition({0, planes.AdjustedVectorPos().y, 0});
    selected = planes.GetAirplaneCompByIndex(idx);
}

void AirplaneStore::ShowStatus() {
    showStatus = true;
    // A Hiding() still in its 0.1 second wait would otherwise switch off the button that is shown
    // below.
    StopRoutine("Hiding");
    statsPanel->Setup(*selected);
    // Aircraft that cost coins are owned only while rented; for the others the hangar knows what
    // the player has.
    const bool owned = selected->costCoins ? AirplaneRental::Instance().IsAirplaneRented(*selected)
                                           : Hangar::Instance()->AlreadyHave(selectedIndx);
    if (owned)
        selectRentBuyButton->SetupWithSelect();
    else if (selected->costCoins)
        selectRentBuyButton->SetupWithRent(selected->coinsPrice);
    else
        selectRentBuyButton->SetupWithBuyCurrency(Price());
    if (saleTag) {
        const int sale = SalePercentage();
        // Price() is not used for rentals, so the tag stays off for them, as it does for owned
        // aircraft.
        saleTag->Owner().SetActive(sale > 0 && !owned && !selected->costCoins);
        saleTag->SetTransform();
        saleTag->SetPercentage(sale);
    }
    selectRentBuyButton->Owner().SetActive(true);
    onShowStats();
}

void AirplaneStore::HideStatus() {
    showStatus = false;
    onHideStats();
    StartRoutine("Hiding", Hiding());
}

Routine AirplaneStore::Hiding() {
    co_await Seconds(0.1f);
    selectRentBuyButton->Owner().SetActive(false);
}

// Takes the button away for half a second, so that a second press cannot repeat the action.
Routine AirplaneStore::DisableTemp() {
    selectRentBuyButton->Owner().SetActive(false);
    co_await Seconds(0.5f);
    selectRentBuyButton->Owner().SetActive(true);
}

void AirplaneStore::CheckBuy() {
    DisableCenterButtonsTemp();
    if (PlaneManager::Instance()->CheckRequisites(selectedIndx))
        Buy();
    else
        PlaneUnavailable(selectedIndx);
}

void AirplaneStore::Buy() {
    // On failure nothing is handed over, and `missing` carries the shortfall to the notice.
    if (int missing = 0; !ContainerPlayers::CurrentSelected()->TrySpendScore(Price(), missing)) {
        _moneyUi->ShowNotEnoughMoney(missing);
        GameEventsManager::Instance().NotEnoughtMoneyToBuy(selected->pName);
        return;
    }
    // The hangar learns of the purchase before Selected(), whose routine asks it AlreadyHave()
    // half a second later.
    Hangar::Instance()->PlaneBrought(selectedIndx, true);
    Row().AddCheckmark(selectedIndx);
    GameEventsManager::Instance().BoughtAirplane(selected->pName);
    Selected();
    AudioHolder::Cash();
}

// A price of 1000 at 25 percent gives 1000 - 1000 * 25 / 100 = 750. The button's label and the
// purchase both take their amount from here.
int AirplaneStore::Price() const { return selected->price - selected->price * SalePercentage() / 100; }

void AirplaneStore::CheckRent() {
    // Tested before any coins are spent, so an aircraft that the mission refuses is not rented.
    if (!PlaneManager::Instance()->CheckMissionsRequirement(selectedIndx)) return PlaneNoRequirement(selectedIndx);
    DisableCenterButtonsTemp();
    if (!AirplaneRental::Instance().TryRentAirplane(*selected))
        return _coinsManager->NotEnoughCoins(ZarvelIAP::Instance().GetMissingCoins(selected->coinsPrice));
    Hangar::Instance()->PlaneRented(selectedIndx);
    Row().AddCoinMark(selectedIndx);
    Selected();
    AudioHolder::Cash();
}

void AirplaneStore::Selected() {
    // The state turns CLOSED below, so further calls are ignored until the store sells again.
    if (state == StoreState::CLOSED) return;
    if (!PlaneManager::Instance()->CheckMissionsRequirement(selectedIndx)) return PlaneNoRequirement(selectedIndx);
    DisableCenterButtonsTemp();
    state = StoreState::CLOSED;
    HideStatus();
    StartRoutine("Selecting", Selecting());
    Row().Hide();
    AudioHolder::Confirm();
}

Routine AirplaneStore::Selecting() {
    co_await Seconds(0.5f);
    Hangar& hangar = *Hangar::Instance();
    // The hangar's slot is also 0 before anything has been chosen.
    if ((selectedIndx == hangar.SlotIndex() && selectedIndx != 0) || hangar.AlreadyHave(selectedIndx))
        hangar.SetSlot(selectedIndx);
    else
        SelectedPlane(hangar.SlotIndex());
    // SelectedPlane() may just have set this: with index 0 chosen, not owned, and slot 0 in the
    // hangar, it takes the same-index path into ShowStatus().
    showStatus = false;
    hangar.SelectAirplane();
    mainCanvas->SetActive(false);
    GameEventsManager::Instance().SelectedAirplane(selected->pName);
}

void AirplaneStore::PlaneNoRequirement(int idx) {
    const AirplaneMetadata& airp = *PlaneManager::Instance()->GetAirplaneCompByIndex(idx);
    ShowLockedWindow(" " + airp.pName + "\n\n" + Localization::GlobalStr("HANG_MISSION_AIRP_LOCK"));
}

void AirplaneStore::PlaneUnavailable(int idx) {
    const AirplaneMetadata& airp = *PlaneManager::Instance()->GetAirplaneCompByIndex(idx);
    std::string missions;
    for (const int id : airp.missionPreRequisite) {
        const Ref<Mission> mission = MissionManager::Instance()->GetMissionByID(id);
        if (!mission) continue;
        mission->LocalizeStrings();
        // The headings and the campaign's name are written once, from the first mission found;
        // later ones add only their own names. Unknown ids are skipped, and if none is found the
        // list stays empty.
        if (missions.empty())
            missions = Format("\n\n{0}:\n{1}\n\n{2}:", Localization::GlobalStr("HANG_CAMPAIGN"),
                              mission->CampaignName(), Localization::GlobalStr("HANG_MISSION"));
        missions += "\n" + mission->missionName;
    }
    ShowLockedWindow(airp.pName + " " + Localization::GlobalStr("HANG_AIRP_LKD_MSG") + "\n\n" + missions);
    GameEventsManager::Instance().TriedToBuyLockedAirplane(airp.pName);
}

void AirplaneStore::ShowLockedWindow(const std::string& text) {
    // ALERTING keeps a lift that arrives meanwhile from showing the status behind the window.
    state = StoreState::ALERTING;
    Row().Hide();
    HideStatus();
    planeLockedWindow->msgTitle = Localization::GlobalStr("HANG_AIRP_LKD");
    planeLockedWindow->msgText = text;
    planeLockedWindow->Show([this] { BackFromPlaneLockedWindow(); });
}

void AirplaneStore::BackFromPlaneLockedWindow() {
    state = StoreState::SELLING;
    BackFromStore();
}

}  // namespace talvoran
