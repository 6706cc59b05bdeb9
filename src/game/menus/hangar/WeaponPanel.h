#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/weapons/CAmmoContainer.h"

namespace talvoran {

class CoinsManager;
class Image;
class Player;
class ScrollingInfoText;
class Text;

/// The selected weapon, with the plus and minus buttons that buy and sell it unit by unit and repeat while held.
class WeaponPanel : public Component {
public:
    Ref<Text> _weaponNameText, _priceText, _quantityText, _fullDescriptionText;
    Ref<Image> _weaponIcon;
    Ref<ScrollingInfoText> _scrollingInfoText;
    float FirstAddOrRemoveAmmoDelay = 0.3f;  ///< seconds before the first repeat
    float AddOrRemoveAmmoDelay = 0.08f;      ///< seconds between later ones
    Event<> OnAddAmmo, OnRemoveAmmo;

    void Setup(std::shared_ptr<CAmmoContainer> ammo, Ref<Player> player, Ref<CoinsManager> coinsManager);
    void UpdateQuantity();
    void StartAddingAmmo() { StartRoutine("AddAmmo", Repeat(&WeaponPanel::TryAddAmmo)); }
    void StopAddingAmmo() { StopRoutine("AddAmmo"); }
    void StartRemovingAmmo() { StartRoutine("RemoveAmmo", Repeat(&WeaponPanel::TryRemoveAmmo)); }
    void StopRemovingAmmo() { StopRoutine("RemoveAmmo"); }
    bool TryAddAmmo();
    bool TryRemoveAmmo();

    static void Describe(Type<WeaponPanel>& type);

private:
    Routine Repeat(bool (WeaponPanel::*trade)());

    std::shared_ptr<CAmmoContainer> _ammoContainer;
    Ref<Player> _player;
    Ref<CoinsManager> _coinsManager;
};

}  // namespace talvoran
