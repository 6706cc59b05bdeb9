/*
 * Runs the hangar menu as a state machine: briefing, aircraft store, weapons store, take-off, with
 * a 360-degree view reachable from either store. Two values are shared by nearly all steps: state
 * says which screen is in charge, and Back picks its way out from it; slotIndex says which
 * aircraft purchases, weapons and take-off apply to. The stores call back into the hangar when the
 * player finishes or leaves them. Both exits, to the mission and to the map, save the profile and
 * then disable the component, so only the first exit taken has an effect.
 */
#include "game/menus/hangar/Hangar.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "engine/ui/canvas/Toggle.h"
#include "game/app/AudioHolder.h"
#include "game/app/StateKeeper.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/menus/hangar/AirplaneStore.h"
#include "game/menus/hangar/BriefingScreen.h"
#include "game/menus/hangar/WeaponsStore.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/missions/Mission.h"
#include "game/missions/landing/LandingManager.h"
#include "game/presentation/menucamera/Followers.h"
#include "game/presentation/menucamera/MouseOrbitImproved.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/MissionResult.h"
#include "game/profile/Player.h"
#include "game/services/events/GameEventsManager.h"
#include "game/weapons/WeaponManager.h"

namespace talvoran {

// It starts after the briefing and the stores, which hide themselves when they start.
void Hangar::Describe(Type<Hangar>& type) {
    type.Order(1)
        .Field<&Hangar::orbitControll>()
        .Field<&Hangar::camLook>()
        .Field<&Hangar::elevator>()
        .Field<&Hangar::confirmCanvas>()
        .Field<&Hangar::_plane360Canvas>()
        .Field<&Hangar::onLoad>()
        .Operation("ShowBriefing", &Hangar::ShowBriefing)
        .Operation("ShowStore", &Hangar::ShowStore)
        .Operation("ShowPlane360", &Hangar::ShowPlane360)
        .Operation("BackFromPlane360", &Hangar::BackFromPlane360)
        .Operation("TakeOff", &Hangar::TakeOff)
        .Operation("ConfirmTakeOff", &Hangar::ConfirmTakeOff)
        .Operation("ConfirmTakeOffWithoutAmmo", &Hangar::ConfirmTakeOffWithoutAmmo)
        .Operation("Back", &Hangar::Back)
        .Operation("SetSlot", &Hangar::SetSlot)
        .Operation("ShowSlot", &Hangar::ShowSlot)
        .Operation("NextSlot", &Hangar::NextSlot)
        .Operation("PreviewSlot", &Hangar::PreviewSlot)
        .Operation("FirstShow", &Hangar::FirstShow)
        .Operation("SelectedSlot", &Hangar::SelectedSlot)
        .Operation("ShowHangar", &Hangar::ShowHangar);
}
TALVORAN_COMPONENT(Hangar);

void Hangar::Started() {
    // Slots are created in pack order, so slots[i] holds the aircraft with pack index i.
    // PlaneBrought, SelectAirplane and LeaveToMission index the list directly and depend on this.
    for (int index = 0; index < PlaneManager::Instance()->AirplaneCount(); ++index) slots.emplace_back(index).Start();
    ShowBriefing();
    const int freeAirplane = StateKeeper::Instance().freeAirplane;
    if (!slots[freeAirplane].IsOccupied()) slots[freeAirplane].PlaneBrought(freeAirplane, false);
    AirplaneStore::Instance()->InstantiatePlane(StoredSlot());
    confirmCanvas->SetActive(false);
    _plane360Canvas->SetActive(false);
}

int Hangar::StoredSlot() {
    const int stored = ContainerPlayers::CurrentSelected()->slotIndex;
    return PlaneManager::Instance()->IsIDValid(stored) ? stored : 0;
}

// An index without an aircraft is logged and counts as not owned. Otherwise the slots are searched
// by the index each one holds, and the match must also be occupied, so a rented aircraft counts as
// well.
bool Hangar::AlreadyHave(int planeIndx) const {
    if (!PlaneManager::Instance()->GetAirplaneCompByIndex(planeIndx)) {
        Log::Info("Airplane with index: [{}] Dont exist.", planeIndx);
        return false;
    }
    return std::ranges::any_of(
        slots, [&](const HangarSlot& slot) { return slot.AirplaneIndex() == planeIndx && slot.IsOccupied(); });
}

void Hangar::ShowBriefing() {
    state = states::BRIEFING;
    // The orbit camera stays off during the slides; FinishedBriefing turns it on again.
    orbitControll->Owner().SetActive(false);
    BriefingScreen::Instance()->ShowSlides();
}

void Hangar::FinishedBriefing() {
    // The camera is put back to its starting transform before its object becomes active, so the
    // store does not open on an old angle.
    orbitControll->ResetTransform();
    orbitControll->Owner().SetActive(true);
    ShowStore();
}

// Also serves the aircraft store through BackFromPlaneStore: leaving either screen ends the hangar
// visit and loads the map.
void Hangar::BackFromBriefing() {
    LeaveToMap();
    AudioHolder::Cancel();
}

void Hangar::ShowStore() {
    state = states::STORE;
    AirplaneStore::Instance()->ShowStore();
    AudioHolder::Click();
}

// The new aircraft becomes the current one, so a following SelectAirplane or TakeOff acts on it.
// With save false the slot is prepared, but nothing is recorded in the profile.
void Hangar::PlaneBrought(int planeIndx, bool save) {
    slotIndex = planeIndx;
    slots[planeIndx].PlaneBrought(planeIndx, save);
}

void Hangar::PlaneRented(int planeIndx) {
    slotIndex = planeIndx;
    slots[planeIndx].PlaneRented(planeIndx);
}

void Hangar::SelectAirplane() {
    // The slot's id is set from the pack index first, because ShowWeaponStore makes the slot
    // reload itself and that reload looks up ownership and ammunition limits by id.
    slots[slotIndex].SetID(slotIndex);
    ShowWeaponStore(false);
    ContainerPlayers::CurrentSelected()->airplaneIDSelected = slots[slotIndex].AirplaneId();
    SaveProfile();
}

void Hangar::ShowWeaponStore(bool showBoostTutorialHand) {
    confirmCanvas->SetActive(false);
    state = states::AMMO;
    // Weapons() reloads the slot and returns the list that the slot itself keeps. The store edits
    // that same list, which is how TotalAmmo and the slot's TakeOff see what was bought.
    WeaponsStore::Instance()->ShowStore(slots[slotIndex].Weapons(), showBoostTutorialHand);
}

void Hangar::BackFromWeaponStore() {
    ShowStore();
    AirplaneStore::Instance()->ShowStatus();
}

// Opens only from one of the two stores and not while the elevator moves. The two 360 states
// remember which store to return to.
void Hangar::ShowPlane360() {
    if (elevator->IsPlaying()) return;
    if (state == states::AMMO) {
        state = states::PLANE_360_FROM_AMMO;
        // Hiding with false skips the delayed return to the aircraft store, which would overwrite
        // the state just set.
        WeaponsStore::Instance()->Hide(false);
    } else if (state == states::STORE) {
        state = states::PLANE_360_FROM_STORE;
        AirplaneStore::Instance()->HideMainCanvas();
    } else {
        return;
    }
    _plane360Canvas->SetActive(true);
}

void Hangar::BackFromPlane360() {
    // Back means something else in the other states, so a late press here must not reach it.
    if (state == states::PLANE_360_FROM_STORE || state == states::PLANE_360_FROM_AMMO) Back();
}

void Hangar::TakeOff() {
    // Reported before the checks, so a press that leads to a question or to nothing is counted
    // too.
    GameEventsManager::Instance().PressedTakeOff();
    TryTakeOff();
    AudioHolder::Click();
}

// Picks one of three ways once the slot is occupied. With 0 rounds in total it asks about flying
// unarmed; with 12 rounds and the boost on it takes off at once; with 12 rounds and the boost off
// it asks about the boost. The unarmed question comes first, so a boost is not offered for empty
// weapons.
void Hangar::TryTakeOff() {
    if (!slots[slotIndex].IsOccupied()) return Log::Info("Not Occupied");
    WeaponsStore& store = *WeaponsStore::Instance();
    if (state == states::AMMO || state == states::CONFIRM) store.Hide(false);
    if (slots[slotIndex].TotalAmmo() == 0) {
        state = states::CONFIRM;
        confirmCanvas->SetActive(true);
    } else if (store.WillBoostWeapons()) {
        ConfirmTakeOff();
    } else {
        AskAboutBoost();
    }
}

void Hangar::AskAboutBoost() {
    std::string message = Localization::GlobalStr("BOOST_WEAPONS_WARN");
    std::string deny = Localization::GlobalStr("MENU_NO");
    const Ref<Mission> mission = ContainerPlayers::CurrentSelected()->SelectedMission().As<Mission>();
    // Relies on Difficult being ordered by rising difficulty: HARD and above colour the refusal
    // and add the warning, red for EXTREME and yellow for the rest. Without a selected mission the
    // plain texts are used.
    if (mission && mission->difficult >= Difficult::HARD) {
        const char* color = mission->difficult == Difficult::EXTREME ? "#ff3d39" : "yellow";
        deny = Format("<color={0}>{1}</color>", color, deny);
        message += Format("\n\n<color={0}>Warning:\n Get BOOST recommended!</color>", color);
    }
    // The first callback takes off without a boost having been switched on here; the second
    // reopens the weapons store with the hand pointing at the boost toggle.
    ConfirmDialogUI::Instance().Show(
        Localization::GlobalStr("BOOST_WEAPONS"), message, Localization::GlobalStr("MENU_YES"), deny,
        [this] { ConfirmTakeOff(); }, [this] { ShowWeaponStore(true); }, true);
    GameEventsManager::Instance().PopupBoostedShow();
}

// The order matters: ApplyWeaponsBoost takes the coins and marks the weapons in the list shared
// with the slot, and the slot's TakeOff then makes that list the live one. The other way round,
// the flight would start without the boost marks.
void Hangar::ConfirmTakeOff() {
    state = states::TAKEOFF;
    confirmCanvas->SetActive(false);
    WeaponsStore::Instance()->ApplyWeaponsBoost();
    WeaponsStore::Instance()->Hide(false);
    slots[slotIndex].TakeOff();
    // Started under a name so that Back can stop it when the player skips the animation.
    StartRoutine("TakeOffAnim", TakeOffAnim());
}

void Hangar::ConfirmTakeOffWithoutAmmo() {
    ConfirmTakeOff();
    GameEventsManager::Instance().WentToMissionWithoutAmmo();
}

// Lets the elevator finish, hands the camera from the orbit control to camLook, and leaves half a
// second later.
Routine Hangar::TakeOffAnim() {
    while (elevator->IsPlaying()) co_await NextFrame();
    orbitControll->SetEnabled(false);
    camLook->SetEnabled(true);
    co_await Seconds(0.5f);
    LeaveToMission();
}

void Hangar::Frame() {
    // During the take-off a press anywhere skips the rest of the animation, through the TAKEOFF
    // case of Back.
    if (state == states::TAKEOFF && Input::PointerPressed()) Back();
}

// The state alone decides what going back means. The stores and the briefing handle their own
// closing and report to the hangar afterwards; the remaining cases are settled here.
void Hangar::Back() {
    switch (state) {
        case states::BRIEFING: return BriefingScreen::Instance()->Back();
        case states::FRONTVIEW:
        case states::STORE: return AirplaneStore::Instance()->Back();
        case states::AMMO: return WeaponsStore::Instance()->Back();
        // Going back does not cancel a take-off, it shortens it: the routine is stopped and the
        // mission loads at once.
        case states::TAKEOFF: StopRoutine("TakeOffAnim"); return LeaveToMission();
        // ShowWeaponStore also hides the confirmation canvas, so it needs no separate step here.
        case states::CONFIRM: return ShowWeaponStore(false);
        case states::PLANE_360_FROM_STORE:
            _plane360Canvas->SetActive(false);
            state = states::STORE;
            return AirplaneStore::Instance()->ShowMainCanvas();
        case states::PLANE_360_FROM_AMMO:
            // Not a new visit to the store, which would buy again what the player has just sold.
            _plane360Canvas->SetActive(false);
            state = states::AMMO;
            return WeaponsStore::Instance()->ShowAgain();
    }
}

void Hangar::LeaveToMission() {
    // Disabling the component below marks the exit as taken. A skip press and the end of
    // TakeOffAnim could otherwise both save and load a scene.
    if (!IsEnabled()) return;
    Player& player = *ContainerPlayers::CurrentSelected();
    // Both the id and the pack index go into the profile before it is saved; StoredSlot reads the
    // index on the next visit to show the same aircraft.
    player.airplaneIDSelected = slots[slotIndex].AirplaneId();
    player.slotIndex = slotIndex;
    SaveProfile();
    SetEnabled(false);
    // With manual take-off the player first flies the aircraft off its runway or deck; that scene goes on to the
    // mission. Landing missions begin with their own approach.
    const bool manualTakeOff =
        StateKeeper::Instance().landing && StateKeeper::Instance().GameMode() != StateKeeper::gameMode::LANDING;
    const Ref<AirplaneMetadata> aircraft = PlaneManager::Instance()->GetAirplaneCompByID(player.airplaneIDSelected);
    // The take-off scene is used only if manual take-off is on, the mode is not LANDING and the
    // aircraft is found; otherwise the ordinary loading scene is used.
    LoadingScreen::Instance().LoadSceneInstantShow(
        manualTakeOff && aircraft ? LandingManager::GetTakeOffSceneForAirplane(*aircraft) : "LoadingScreen");
}

void Hangar::LeaveToMap() {
    // Uses the same mark as LeaveToMission, so once one exit has begun the other does nothing.
    if (!IsEnabled()) return;
    SaveProfile();
    SetEnabled(false);
    onLoad();
    LoadingScreen::Instance().LoadSceneLockTime("MissionScreen");
}

void Hangar::SaveProfile() {
    // The amounts come from the live weapons, not from the slot, so an edit counts only after it
    // was loaded into WeaponManager, as the weapons store does after each trade.
    ContainerPlayers::CurrentSelected()->AmmoAmount = WeaponManager::Instance()->AmmoAmount();
    Player::Save();
}

void Hangar::FirstShow(int id) {
    slotIndex = id;
    AirplaneStore::Instance()->SelectedPlane(id);
}

void Hangar::SelectedSlot(int id) {
    // The state becomes FRONTVIEW first; Back treats it like STORE and passes the press to the
    // aircraft store.
    ShowHangar();
    FirstShow(id);
}

void TakeOffLandingSelector::Describe(Type<TakeOffLandingSelector>& type) {
    type.Field<&TakeOffLandingSelector::tglBtn>().Operation("SetManualTakeOffLanding",
                                                            &TakeOffLandingSelector::SetManualTakeOffLanding);
}
TALVORAN_COMPONENT(TakeOffLandingSelector);

void TakeOffLandingSelector::Started() {
    // The toggle is optional; without one the setting simply keeps its value.
    if (tglBtn) tglBtn->SetOn(StateKeeper::Instance().landing);
}

void TakeOffLandingSelector::SetManualTakeOffLanding(bool val) {
    StateKeeper& settings = StateKeeper::Instance();
    // An unchanged value is ignored, so setting the toggle to the stored value at start neither
    // saves nor clicks.
    if (val == settings.landing) return;
    settings.landing = val;
    settings.Save();
    AudioHolder::Click();
}

}  // namespace talvoran
