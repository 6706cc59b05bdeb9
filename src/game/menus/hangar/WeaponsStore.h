#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingle.h"
#include "game/menus/hangar/HangarSlot.h"

namespace talvoran {

struct AudioClip;
class CoinsManager;
class MoneyUi;
class Player;
class Text;
class Toggle;
class ToggleIcon;
class WeaponPanel;
class WeaponSlotsGroup;

/// Where the chosen aircraft is armed. Ammunition is bought and sold at one price; the boost is paid at take-off.
class WeaponsStore : public Component, public SceneSingle<WeaponsStore> {
public:
    enum class StoreState { CLOSED, SELLING };

    List<int> autoBuyAmmount;    ///< for each slot, the units that one pass of the automatic purchase buys
    bool weaponsLocked = false;  ///< buys nothing automatically
    Asset<AudioClip> buyAllSnd;
    int costBoostWeapons = 1;  ///< coins
    Ref<Object> canvas;
    Ref<WeaponPanel> _weaponPanel;
    Ref<WeaponSlotsGroup> _weaponSlotsGroup;
    Ref<CoinsManager> coinsManagerInstance;
    Ref<MoneyUi> _moneyUi;
    Ref<Text> _boostWeaponsPriceText;
    Ref<Toggle> _boostWeaponsToggle;
    Ref<ToggleIcon> _boostWeaponsToggleIcon;
    Event<> onShow, onHide;

    void ShowStore(Loadout ammo, bool showBoostTutorialHand);
    /// Back from a look at the aircraft: the loadout as the player left it, with nothing bought or sold for them.
    void ShowAgain();
    void Hide(bool toHangar);
    void Close();
    void Back();

    /// For nothing.
    void SetHalfAmmo();
    void SetFullAmmo();
    void BuyAll();
    /// What the aircraft cannot carry.
    void SellSurplusAmmo();
    bool IsFullyLoaded() const;
    void NotEnoughMoney();
    void SelectedWeapon(int idx);
    void WeaponAmmoChanged();

    bool CanBoostWeapons() const;
    bool WillBoostWeapons() const { return _hasBoostedWeapons && CanBoostWeapons(); }
    void TryBoostWeapons(bool boost);
    void ApplyWeaponsBoost();

    static void Describe(Type<WeaponsStore>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void BuyOnePass(Player& player);
    /// Hands the amounts to the live weapons and to the profile.
    void LoadWeapons();
    void ShowQuantities();
    void ForceTryBoostWeapons(bool boost);
    void RefreshBoostWeapons(bool showTutorialHand);
    Routine SetWeaponsBoosted(bool boosted, bool showTutorialHand);
    Routine Hiding();

    Loadout weapons;
    StoreState state = StoreState::CLOSED;
    int selectedIndx = 0;
    bool _hasBoostedWeapons = false;
    bool _isFirstOpening = true;
};

}  // namespace talvoran
