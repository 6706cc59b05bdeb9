/*
 * Shows one weapon and trades it against the player's score. Setup binds the panel to a container
 * that it edits in place, and the held buttons run a repeated trade until it fails or the button
 * is released. Listeners of the two events carry the new amount further.
 */
#include "game/menus/hangar/WeaponPanel.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"
#include "game/menus/widgets/ScrollingInfoText.h"
#include "game/profile/Player.h"
#include "game/services/coins/ui/CoinsManager.h"
#include "game/services/coins/ui/CurrencyPopups.h"

namespace talvoran {

void WeaponPanel::Describe(Type<WeaponPanel>& type) {
    type.Field<&WeaponPanel::_weaponNameText>()
        .Field<&WeaponPanel::_priceText>()
        .Field<&WeaponPanel::_quantityText>()
        .Field<&WeaponPanel::_fullDescriptionText>()
        .Field<&WeaponPanel::_weaponIcon>()
        .Field<&WeaponPanel::_scrollingInfoText>()
        .Field<&WeaponPanel::FirstAddOrRemoveAmmoDelay>()
        .Field<&WeaponPanel::AddOrRemoveAmmoDelay>()
        .Field<&WeaponPanel::OnAddAmmo>()
        .Field<&WeaponPanel::OnRemoveAmmo>()
        .Operation("StartAddingAmmo", &WeaponPanel::StartAddingAmmo)
        .Operation("StopAddingAmmo", &WeaponPanel::StopAddingAmmo)
        .Operation("StartRemovingAmmo", &WeaponPanel::StartRemovingAmmo)
        .Operation("StopRemovingAmmo", &WeaponPanel::StopRemovingAmmo);
}
TALVORAN_COMPONENT(WeaponPanel);

void WeaponPanel::Setup(std::shared_ptr<CAmmoContainer> ammo, Ref<Player> player, Ref<CoinsManager> coinsManager) {
    _ammoContainer = ammo;
    _player = player;
    _coinsManager = coinsManager;
    _weaponNameText->text = ammo->name;
    _weaponIcon->picture = ammo->iconSprite;
    // In the form of the other prices of the menus: "$2,500 / unit".
    _priceText->text = Format(Localization::GlobalStr("HANG_PER_UNIT"), ToGameCurrencyString(ammo->price, true));
    _scrollingInfoText->SetText(ammo->discription);
    _fullDescriptionText->text = ammo->discription;
    UpdateQuantity();
}

void WeaponPanel::UpdateQuantity() {
    if (_ammoContainer) _quantityText->text = _ammoContainer->AmmoQuantityText();
}

// The first trade happens at once, the next after the long delay and the rest after the short one:
// with 0.3 and 0.08 seconds, at 0, 0.3, 0.38 and 0.46. The first trade that returns false ends the
// loop.
Routine WeaponPanel::Repeat(bool (WeaponPanel::*trade)()) {
    for (float delay = FirstAddOrRemoveAmmoDelay; (this->*trade)(); delay = AddOrRemoveAmmoDelay)
        co_await Seconds(delay);
}

bool WeaponPanel::TryAddAmmo() {
    // The limit is checked before paying, so a full weapon costs nothing.
    if (!_ammoContainer || _ammoContainer->amount >= _ammoContainer->maxAmount) return false;
    if (int missing = 0; !_player->TrySpendScore(_ammoContainer->price, missing)) {
        SoftCurrencyPopupController::Show(_coinsManager, missing);
        AudioHolder::Denied();
        // Returning false also ends the repeat, so holding the button opens the popup once.
        return false;
    }
    ++_ammoContainer->amount;
    UpdateQuantity();
    AudioHolder::Click();
    // Raised last, so listeners read the new amount and the reduced score.
    OnAddAmmo();
    return true;
}

bool WeaponPanel::TryRemoveAmmo() {
    if (!_ammoContainer || _ammoContainer->amount <= 0) return false;
    --_ammoContainer->amount;
    // The refund equals the purchase price, so buying and selling a unit leaves the score as it
    // was.
    _player->AddScore(_ammoContainer->price);
    UpdateQuantity();
    AudioHolder::Click();
    OnRemoveAmmo();
    return true;
}

}  // namespace talvoran
