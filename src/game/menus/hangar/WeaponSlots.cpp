/*
 * Draws the row of weapon buttons, with their selection and boost tags. The group keeps the
 * selected index, passes amounts to the buttons by position and announces a new selection; each
 * button animates its own scale and colours. Setup must come before ShowBoosted, since it decides
 * which buttons have a visible tag.
 */
#include "game/menus/hangar/WeaponSlots.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/localization/Localization.h"

namespace talvoran {

void WeaponSlotButton::Describe(Type<WeaponSlotButton>& type) {
    type.Field<&WeaponSlotButton::_nameText>()
        .Field<&WeaponSlotButton::_quantityText>()
        .Field<&WeaponSlotButton::_boostEffectText>()
        .Field<&WeaponSlotButton::_icon>()
        .Field<&WeaponSlotButton::_boostTagBackground>()
        .Field<&WeaponSlotButton::_boostTag>()
        .Field<&WeaponSlotButton::ScaleDuration>()
        .Field<&WeaponSlotButton::ColorFadeDuration>()
        .Field<&WeaponSlotButton::UnselectedScale>()
        .Field<&WeaponSlotButton::SelectedScale>()
        .Field<&WeaponSlotButton::BoostEnabledBackgroundColor>()
        .Field<&WeaponSlotButton::BoostDisabledBackgroundColor>()
        .Field<&WeaponSlotButton::BoostEnabledTextColor>()
        .Field<&WeaponSlotButton::BoostDisabledTextColor>();
}
TALVORAN_COMPONENT(WeaponSlotButton);

void WeaponSlotButton::Setup(const CAmmoContainer& ammo) {
    _nameText->text = ammo.name;
    UpdateQuantity(ammo);
    _icon->picture = ammo.iconSprite;
    // A tag of nothing but blanks counts as no boost, and the tag object is hidden. ShowBoosted
    // later reads that visibility to skip the button.
    const bool canBeBoosted = !Utf8::Trim(ammo.boostEffectTag).empty();
    _boostTag->SetActive(canBeBoosted);
    if (canBeBoosted) _boostEffectText->text = Localization::GlobalStr(ammo.boostEffectTag);
}

void WeaponSlotButton::UpdateQuantity(const CAmmoContainer& ammo) { _quantityText->text = ammo.AmmoQuantityText(); }

void WeaponSlotButton::ScaleTo(float scale, bool animated) {
    // A running tween would go on writing the scale and fight with the new one or with the value
    // set directly.
    scaling.Kill();
    if (animated)
        scaling = Tween::ScaleTo(Owner(), Vec3(scale), ScaleDuration);
    else
        Owner().SetLocalScale(Vec3(scale));
}

void WeaponSlotButton::ShowBoosted(bool boosted, bool animated) {
    if (!_boostTag->IsActiveSelf()) return;
    // Captures the present colours by value, so a change of mind halfway fades on from what is on
    // screen. With the default colours, a fade from transparent to enabled has background alpha
    // 0.25 at t = 0.25; t = 1 gives the final colours at once.
    const auto paint = [this, boosted, background = _boostTagBackground->color,
                        ink = _boostEffectText->color](float t) {
        _boostTagBackground->color =
            Lerp(background, boosted ? BoostEnabledBackgroundColor : BoostDisabledBackgroundColor, t);
        _boostEffectText->color = Lerp(ink, boosted ? BoostEnabledTextColor : BoostDisabledTextColor, t);
    };
    fading.Kill();
    if (animated)
        fading = Tween::Run(this, ColorFadeDuration, paint);
    else
        paint(1);
}

void WeaponSlotsGroup::Describe(Type<WeaponSlotsGroup>& type) {
    type.Field<&WeaponSlotsGroup::_weaponSlotButtons>().Field<&WeaponSlotsGroup::OnSlotSelected>().Operation(
        "SelectedSlotIndex", &WeaponSlotsGroup::SetSelectedSlotIndex);
}
TALVORAN_COMPONENT(WeaponSlotsGroup);

void WeaponSlotsGroup::Started() {
    // Shown without animation, as the starting selection is not a change.
    if (_weaponSlotButtons.HasIndex(_selectedSlot)) _weaponSlotButtons[_selectedSlot]->ShowAsSelected(false);
}

void WeaponSlotsGroup::SetSelectedSlotIndex(int index) {
    if (_weaponSlotButtons.HasIndex(_selectedSlot)) _weaponSlotButtons[_selectedSlot]->ShowAsUnselected(true);
    // Stored before the event is raised, so a listener that asks for SelectedSlotIndex gets the
    // new one. A listener may call back into this method, as WeaponsStore does when its own index
    // differs, and must stop the loop itself.
    _selectedSlot = index;
    if (_weaponSlotButtons.HasIndex(index)) _weaponSlotButtons[index]->ShowAsSelected(true);
    OnSlotSelected(index);
}

void WeaponSlotsGroup::Setup(const List<CAmmoContainer>& ammo) {
    // Weapons without a button, or buttons without a weapon, are left out.
    for (int i = 0; i < std::min(ammo.Count(), _weaponSlotButtons.Count()); ++i) _weaponSlotButtons[i]->Setup(ammo[i]);
}

void WeaponSlotsGroup::UpdateQuantity(const List<CAmmoContainer>& ammo) {
    for (int i = 0; i < ammo.Count(); ++i) UpdateQuantity(ammo, i);
}

void WeaponSlotsGroup::UpdateQuantity(const List<CAmmoContainer>& ammo, int i) {
    // Both lists are checked, so an index outside either one is ignored.
    if (ammo.HasIndex(i) && _weaponSlotButtons.HasIndex(i)) _weaponSlotButtons[i]->UpdateQuantity(ammo[i]);
}

void WeaponSlotsGroup::ShowBoosted(bool boosted, bool animated) {
    for (const Ref<WeaponSlotButton>& button : _weaponSlotButtons) button->ShowBoosted(boosted, animated);
}

}  // namespace talvoran
