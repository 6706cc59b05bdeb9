/*
 * Declares the weapon buttons of the store and the group that selects among them. The group drives
 * the buttons; they do not know it or each other.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/weapons/CAmmoContainer.h"

namespace talvoran {

class Image;
class Text;

/// One weapon slot in the store: what it holds, and what the boost would do for it.
class WeaponSlotButton : public Component {
public:
    Ref<Text> _nameText, _quantityText, _boostEffectText;
    Ref<Image> _icon, _boostTagBackground;
    // Its active state doubles as the record of whether the weapon can be boosted.
    Ref<Object> _boostTag;
    float ScaleDuration = 0.3f, ColorFadeDuration = 0.3f;  ///< seconds
    float UnselectedScale = 1, SelectedScale = 1.2f;
    // The disabled colours are fully transparent, so switching the boost off fades the tag away
    // while its object stays active.
    Color BoostEnabledBackgroundColor{1, 1, 1, 1}, BoostDisabledBackgroundColor{0, 0, 0, 0};
    Color BoostEnabledTextColor{0, 0, 0, 1}, BoostDisabledTextColor{0, 0, 0, 0};

    void Setup(const CAmmoContainer& ammo);
    void UpdateQuantity(const CAmmoContainer& ammo);
    void ShowAsSelected(bool animated) { ScaleTo(SelectedScale, animated); }
    void ShowAsUnselected(bool animated) { ScaleTo(UnselectedScale, animated); }
    void ShowBoosted(bool boosted, bool animated);

    static void Describe(Type<WeaponSlotButton>& type);

private:
    void ScaleTo(float scale, bool animated);

    // Kept so that a new animation can stop the one before it.
    Tween scaling, fading;
};

/// The five slot buttons, one of them selected.
class WeaponSlotsGroup : public Component {
public:
    List<Ref<WeaponSlotButton>> _weaponSlotButtons;
    // Raised on each call of SetSelectedSlotIndex, even for the index already selected.
    Event<int> OnSlotSelected;

    int SelectedSlotIndex() const { return _selectedSlot; }
    void SetSelectedSlotIndex(int index);
    void Setup(const List<CAmmoContainer>& ammo);
    void UpdateQuantity(const List<CAmmoContainer>& ammo);
    void UpdateQuantity(const List<CAmmoContainer>& ammo, int i);
    void ShowBoosted(bool boosted, bool animated);

    static void Describe(Type<WeaponSlotsGroup>& type);

private:
    void Started() override;

    // May hold an index that has no button; users check it against the list first.
    int _selectedSlot = 0;
};

}  // namespace talvoran
