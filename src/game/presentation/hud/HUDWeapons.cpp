/*
 * Keeps the weapon panel in step with AirplaneCombat: a press goes to ScreenInput or
 * AirplaneCombat, and the panel is then redrawn from the amounts and the selected slot. The red
 * overlays serve both the display of empty weapons and the cooldown fade, so the fade ends with a
 * full refresh. A refill takes its coin first; if that fails, the game pauses behind the coin
 * popup, whose callback tries once more.
 */
#include "engine/system/Format.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/missions/GameController.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CurrencyPopups.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/WeaponManager.h"

// The display's weapon panel.
namespace talvoran {

namespace {

constexpr float OverlayAlpha = 0.75f;
constexpr int RefillCoins = 1;

// Starts from the alpha the image has at the call, so a fade that replaces a running one does not
// jump.
Tween FadeTo(Ref<Image> image, float alpha, float seconds) {
    return Tween::Between(image, image->color.a, alpha, seconds, [image](float now) { image->SetAlpha(now); });
}

}  // namespace

void HUD::RefreshWeaponVisuals() {
    UpdateAmmoText();
    UpdateWeaponColor();
    UpdateRefillAmmoButton();
}

void HUD::UpdateAmmoText() {
    const AirplaneCombat& combat = *AirplaneCombat::Instance();
    _mainAmmoAmountText->text = Format("x{0:00}", combat.CurrentMissile().amount);
    _rocketAmmoAmountText->text = Format("x{0:00}", combat.RocketMissile().amount);
    // ammoId indexes the icons and the names directly, so both lists need an entry for each slot
    // that can be selected.
    _mainAmmoImage->picture = _ammoSprites[combat.ammoId];
    _mainAmmoNameText->text = Localization::GlobalStr(_ammoStringLocalization[combat.ammoId]);
    for (int slot = 0; slot < _ammoSelectionBalls.Count(); ++slot) {
        // A ball with no missile slot behind it counts as not loaded, and the selected ball shows
        // on even when its slot is empty. With slot 1 selected, 4 missiles in slot 0 and none in
        // slot 2, the balls show off, on and disabled.
        const bool loaded = combat.Missiles().HasIndex(slot) && combat.Missiles()[slot].amount != 0;
        _ammoSelectionBalls[slot]->picture = slot == combat.ammoId ? _ammoSelectionBallOn
                                             : loaded              ? _ammoSelectionBallOff
                                                                   : _ammoSelectionBallDisabled;
    }
}

void HUD::UpdateWeaponColor() {
    const AirplaneCombat& combat = *AirplaneCombat::Instance();
    _redMainWeaponImage->SetAlpha(combat.CurrentMissile().amount <= 0 ? OverlayAlpha : 0);
    _redRocketImage->SetAlpha(combat.RocketMissile().amount <= 0 ? OverlayAlpha : 0);
}

void HUD::UpdateRefillAmmoButton() {
    _refillAmmoButton->SetActive(AirplaneCombat::Instance()->CurrentMissile().amount == 0);
}

void HUD::ApplyWeaponCooldown(float cooldownTime) {
    const AirplaneCombat& combat = *AirplaneCombat::Instance();
    // A sequence still running would go on writing the same overlays and would refresh the panel
    // before the new cooldown is over.
    _weaponCooldownTween.Kill();
    _weaponCooldownTween = Tween::Sequence(this);
    const auto coolDown = [&](Ref<Image> overlay, int amount) {
        overlay->SetAlpha(OverlayAlpha);
        // An empty weapon gets no fade, so its overlay stays up. With amounts 3 and 0, both
        // overlays start at 0.75 and only the first sinks to 0.
        if (amount > 0) _weaponCooldownTween.Insert(0, FadeTo(overlay, 0, cooldownTime));
    };
    coolDown(_redMainWeaponImage, combat.CurrentMissile().amount);
    coolDown(_redRocketImage, combat.RocketMissile().amount);
    // The player may have changed to an empty weapon meanwhile.
    _weaponCooldownTween.OnComplete([this] { RefreshWeaponVisuals(); });
}

void HUD::HandleMachineGunShotFired() {
    _gunFeedbackTween.Kill();
    _gunSelectedImage->SetAlpha(OverlayAlpha);
    _gunFeedbackTween = FadeTo(_gunSelectedImage, 0, _gunFeedbackTime);
}

void HUD::UpdateBoostIcon(bool boosting, float time) {
    _boostEffectTween.Kill();
    _boostEffectTween = FadeTo(_redBoostIcon, boosting ? 1 : 0, time);
}

void HUD::FireMainWeapon() {
    ScreenInput::Instance()->WeaponEnter();
    ScreenInput::Instance()->WeaponExit();
    RefreshWeaponVisuals();
}

void HUD::FireRocket() {
    AirplaneCombat::Instance()->ShootRocket();
    RefreshWeaponVisuals();
}

void HUD::NextWeapon() {
    ScreenInput::Instance()->NextWeaponEnter();
    ScreenInput::Instance()->NextWeaponExit();
    RefreshWeaponVisuals();
}

void HUD::PreviousWeapon() {
    ScreenInput::Instance()->PrevWeaponEnter();
    ScreenInput::Instance()->PrevWeaponExit();
    RefreshWeaponVisuals();
}

bool HUD::TryRefill() {
    // The coin goes before anything is filled, so a failed payment leaves the ammunition and the
    // panel as they were.
    if (!ZarvelIAP::Instance().TryTakeCoins(RefillCoins)) return false;
    WeaponManager::Instance()->SetAirplaneMax(*PlaneManager::Instance()->Airplane());
    RefreshWeaponVisuals();
    AudioHolder::WeaponReload();
    return true;
}

void HUD::RefillAmmo() {
    if (TryRefill()) return;
    GameController::Instance()->Pause(false);
    const auto retry = [hud = Ref(*this)] {
        // The callback can run long after this call, so it tests its Ref and does nothing once the
        // display is gone.
        if (hud) hud->RetryRefillAmmo();
    };
    HardCurrencyPopupController::Show(ZarvelIAP::Instance().GetMissingCoins(RefillCoins), retry, true);
}

// Does not open the popup again: if the coin still cannot be taken, the game resumes with nothing
// filled.
void HUD::RetryRefillAmmo() {
    GameController::Instance()->Unpause();
    TryRefill();
}

}  // namespace talvoran
