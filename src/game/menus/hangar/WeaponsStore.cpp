/*
 * Sells ammunition and the weapon boost for the aircraft chosen in the hangar. The store works on
 * the list owned jointly with the hangar slot: trades change it, and LoadWeapons copies it to
 * WeaponManager and the profile. Ammunition is paid for from the score at once, while the boost is
 * only a choice until ApplyWeaponsBoost takes the coins at take-off. Started must run before
 * ShowStore, because it connects the panel and the slot buttons.
 */
#include "game/menus/hangar/WeaponsStore.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/Toggle.h"
#include "game/app/AudioHolder.h"
#include "game/app/StateKeeper.h"
#include "game/menus/hangar/Hangar.h"
#include "game/menus/hangar/WeaponPanel.h"
#include "game/menus/hangar/WeaponSlots.h"
#include "game/menus/widgets/ToggleLooks.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CoinsManager.h"
#include "game/services/coins/ui/MoneyUi.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/weapons/CAmmoContainer.h"
#include "game/weapons/WeaponManager.h"

namespace talvoran {

namespace {

constexpr int PocketMoney = 50;  ///< at which the automatic purchase stops
// Ends the purchase even when no pass can buy anything, such as with 60 left and each missing
// weapon costing more.
constexpr int MostPasses = 51;

}  // namespace

void WeaponsStore::Describe(Type<WeaponsStore>& type) {
    type.Field<&WeaponsStore::autoBuyAmmount>()
        .Field<&WeaponsStore::weaponsLocked>()
        .Field<&WeaponsStore::buyAllSnd>()
        .Field<&WeaponsStore::costBoostWeapons>()
        .Field<&WeaponsStore::canvas>()
        .Field<&WeaponsStore::_weaponPanel>()
        .Field<&WeaponsStore::_weaponSlotsGroup>()
        .Field<&WeaponsStore::coinsManagerInstance>()
        .Field<&WeaponsStore::_moneyUi>()
        .Field<&WeaponsStore::_boostWeaponsPriceText>()
        .Field<&WeaponsStore::_boostWeaponsToggle>()
        .Field<&WeaponsStore::_boostWeaponsToggleIcon>()
        .Field<&WeaponsStore::onShow>()
        .Field<&WeaponsStore::onHide>()
        .Operation("Back", &WeaponsStore::Back)
        .Operation("SetFullAmmo", &WeaponsStore::SetFullAmmo)
        .Operation("BuyAll", &WeaponsStore::BuyAll)
        .Operation("TryBoostWeapons", &WeaponsStore::TryBoostWeapons);
}
TALVORAN_COMPONENT(WeaponsStore);

void WeaponsStore::Started() {
    // A list of its own for the time before the first ShowStore, which replaces it with the
    // slot's.
    weapons = std::make_shared<List<CAmmoContainer>>(WeaponManager::Instance()->GetLocalizedAmmo());
    canvas->SetActive(false);
    _boostWeaponsPriceText->text = ToText(costBoostWeapons);
    _weaponPanel->OnAddAmmo.Subscribe(this, &WeaponsStore::WeaponAmmoChanged);
    _weaponPanel->OnRemoveAmmo.Subscribe(this, &WeaponsStore::WeaponAmmoChanged);
    _weaponSlotsGroup->OnSlotSelected.Subscribe(this, &WeaponsStore::SelectedWeapon);
}

// Opens a new visit. The order matters: the free aircraft is topped up, the automatic purchase
// fills what is left, and SellSurplusAmmo then trims the amounts and makes the result live. Only
// after that are the panel and buttons filled, so they show the final amounts and point into the
// new list.
void WeaponsStore::ShowStore(Loadout ammo, bool showBoostTutorialHand) {
    canvas->SetActive(true);
    onShow();
    weapons = std::move(ammo);
    state = StoreState::SELLING;
    if (Hangar::Instance()->SlotIndex() == StateKeeper::Instance().freeAirplane) SetHalfAmmo();
    if (RemoteConfigManager::GetAutoBuyWeapons()) BuyAll();
    SellSurplusAmmo();
    SelectedWeapon(selectedIndx);
    _weaponSlotsGroup->Setup(*weapons);
    // The first opening sets the boost by the remote setting, if there are coins for it. Later
    // ones keep what the player chose.
    if (std::exchange(_isFirstOpening, false))
        ForceTryBoostWeapons(RemoteConfigManager::GetAutoBoostWeapons() && CanBoostWeapons());
    else
        RefreshBoostWeapons(showBoostTutorialHand);
}

// Reopens with the same list after the 360 view, without topping up, buying or selling.
void WeaponsStore::ShowAgain() {
    canvas->SetActive(true);
    onShow();
    state = StoreState::SELLING;
    SelectedWeapon(selectedIndx);
    _weaponSlotsGroup->Setup(*weapons);
    RefreshBoostWeapons(false);
}

void WeaponsStore::Hide(bool toHangar) {
    state = StoreState::CLOSED;
    onHide();
    // Without toHangar the caller decides what comes next, as for a take-off or the 360 view.
    if (toHangar) StartRoutine("Hiding", Hiding());
}

Routine WeaponsStore::Hiding() {
    co_await Seconds(0.3f);
    Hangar::Instance()->BackFromWeaponStore();
}

void WeaponsStore::Close() {
    // The amounts are handed to the slot before the delayed return to the aircraft store begins.
    Hangar::Instance()->AddAmmo(*weapons);
    Hide(true);
}

void WeaponsStore::Back() {
    // A second press during the closing delay would otherwise start the return again.
    if (state == StoreState::CLOSED) return;
    Close();
    AudioHolder::Cancel();
}

// Raises each weapon to half its limit, rounded down but at least 1, at no cost. A limit of 7
// gives 3, a limit of 1 gives 1 and a limit of 0 gives 0; a larger amount already there is kept.
void WeaponsStore::SetHalfAmmo() {
    // Never more than fits: the surplus would be sold for money at every opening.
    for (CAmmoContainer& weapon : *weapons)
        weapon.amount = std::max(weapon.amount, std::min(std::max(weapon.maxAmount / 2, 1), weapon.maxAmount));
}

void WeaponsStore::SetFullAmmo() {
    Log::Info("Set full ammo");
    for (CAmmoContainer& weapon : *weapons) weapon.amount = weapon.maxAmount;
    ShowQuantities();
}

bool WeaponsStore::IsFullyLoaded() const {
    return std::ranges::all_of(*weapons,
                               [](const CAmmoContainer& weapon) { return weapon.amount >= weapon.maxAmount; });
}

void WeaponsStore::BuyAll() {
    if (weaponsLocked || IsFullyLoaded()) return;
    Player& player = *ContainerPlayers::CurrentSelected();
    if (player.Score() < PocketMoney) return NotEnoughMoney();
    // The money is checked between passes, not between units, so the last pass may go below the
    // threshold: from 60, two units at 30 leave 0.
    for (int pass = 0; pass < MostPasses && !IsFullyLoaded() && player.Score() > PocketMoney; ++pass)
        BuyOnePass(player);
    LoadWeapons();
    ShowQuantities();
    if (StateKeeper::Instance().soundOn) Get<AudioSource>()->PlayOneShot(buyAllSnd);
}

// Buys at most autoBuyAmmount[slot] units of each weapon, so that the money is spread over the
// slots instead of filling the first one. The list needs an entry for each weapon. The limit is
// tested before the payment, so a full weapon is not charged.
void WeaponsStore::BuyOnePass(Player& player) {
    for (int slot = 0; slot < weapons->Count(); ++slot) {
        CAmmoContainer& weapon = (*weapons)[slot];
        for (int unit = 0; unit < autoBuyAmmount[slot]; ++unit)
            if (weapon.amount < weapon.maxAmount && player.TrySpendScore(weapon.price)) ++weapon.amount;
    }
}

void WeaponsStore::SellSurplusAmmo() {
    Player& player = *ContainerPlayers::CurrentSelected();
    for (CAmmoContainer& weapon : *weapons) {
        if (weapon.amount <= weapon.maxAmount) continue;
        // The exchange cuts the amount to the limit and returns the old one: 14 with a limit of 10
        // gives a surplus of 4, which at a price of 200 adds 800. The wide type keeps the product
        // from being computed in int.
        const long long surplus = std::exchange(weapon.amount, weapon.maxAmount) - weapon.maxAmount;
        player.SetScore(player.Score() + surplus * weapon.price);
    }
    // Runs even if nothing was sold, since it also makes the amounts set earlier in ShowStore
    // live.
    LoadWeapons();
}

void WeaponsStore::NotEnoughMoney() {
    _moneyUi->BlinkMoney();
    AudioHolder::Denied();
}

void WeaponsStore::ShowQuantities() {
    _weaponSlotsGroup->UpdateQuantity(*weapons);
    _weaponPanel->UpdateQuantity();
}

void WeaponsStore::SelectedWeapon(int idx) {
    // The pointer refers to one weapon but shares ownership of the whole list, so the panel edits
    // the list directly and keeps it alive.
    _weaponPanel->Setup({weapons, &(*weapons)[idx]}, ContainerPlayers::CurrentSelected(), coinsManagerInstance);
    // The index is stored before the group is told. The group's event calls this method again with
    // the same index, and the comparison then ends the round trip.
    if (std::exchange(selectedIndx, idx) != idx) _weaponSlotsGroup->SetSelectedSlotIndex(idx);
}

void WeaponsStore::WeaponAmmoChanged() {
    // Trades go through the panel, which holds the selected weapon, so only that button needs a
    // new amount.
    _weaponSlotsGroup->UpdateQuantity(*weapons, selectedIndx);
    LoadWeapons();
}

void WeaponsStore::LoadWeapons() {
    WeaponManager::Instance()->LoadAmmo(*weapons);
    // Whatever saves the profile next saves the money, and must save what it bought.
    ContainerPlayers::CurrentSelected()->AmmoAmount = WeaponManager::Instance()->AmmoAmount();
}

bool WeaponsStore::CanBoostWeapons() const { return ZarvelIAP::Instance().HasEnoughCoin(costBoostWeapons); }

void WeaponsStore::TryBoostWeapons(bool boost) {
    // Ignores a value already in force, so the toggle reporting what SetWeaponsBoosted gave it
    // starts nothing new.
    if (boost != _hasBoostedWeapons) ForceTryBoostWeapons(boost);
}

// Only checks that there are enough coins; none are taken yet. A refusal offers the missing coins
// and still runs SetWeaponsBoosted with false, which turns the toggle back off.
void WeaponsStore::ForceTryBoostWeapons(bool boost) {
    const bool refused = boost && !CanBoostWeapons();
    if (refused) {
        AudioHolder::Denied();
        coinsManagerInstance->NotEnoughCoins(ZarvelIAP::Instance().GetMissingCoins(costBoostWeapons));
    } else {
        AudioHolder::Click();
    }
    StartRoutine(SetWeaponsBoosted(boost && !refused, false));
}

void WeaponsStore::RefreshBoostWeapons(bool showTutorialHand) {
    if (!WillBoostWeapons()) StartRoutine(SetWeaponsBoosted(false, showTutorialHand));
}

Routine WeaponsStore::SetWeaponsBoosted(bool boosted, bool showTutorialHand) {
    // Set before the wait, so the choice holds at once even though the toggle follows a frame
    // later.
    _hasBoostedWeapons = boosted;
    _weaponSlotsGroup->ShowBoosted(boosted, true);
    // The toggle may be in the middle of telling its listeners.
    co_await NextFrame();
    _boostWeaponsToggle->SetOn(boosted);
    if (showTutorialHand) _boostWeaponsToggleIcon->ShowTutorialHand();
}

void WeaponsStore::ApplyWeaponsBoost() {
    // Coins are taken only if the boost was chosen. If the payment fails, or there was no choice,
    // the mark is cleared on all weapons, including one left from earlier.
    const bool paid = _hasBoostedWeapons && ZarvelIAP::Instance().TryTakeCoins(costBoostWeapons);
    for (CAmmoContainer& weapon : *weapons) weapon.usingBoost = paid;
}

}  // namespace talvoran
