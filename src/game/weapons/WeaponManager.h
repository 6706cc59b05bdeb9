#pragma once

#include "engine/scene/SceneSingle.h"
#include "game/core/Collections.h"
#include "game/weapons/CAmmoContainer.h"

namespace talvoran {

class Airplane;
class Player;
class AirplaneMetadata;

/// The five weapon slots and their ammunition, kept across scenes. The hangar edits copies and loads them back, and a
/// mission fires from the live ones. The amounts are read from each profile as it becomes the current one.
class WeaponManager : public Component, public SceneSingle<WeaponManager> {
public:
    /// The order of the slots, wherever there is one of something for each.
    enum Slot { MissileSlot, MultiSlot, BombSlot, AirToGroundSlot, RocketSlot };

    List<CAmmoContainer> weapons;
    List<int> startingAmnt;  ///< what was last loaded; empty before that

    static List<CAmmoContainer>& Weapons();
    /// Copies, with their descriptions in the present language.
    static List<CAmmoContainer> WeaponsClone() { return instance->GetLocalizedAmmo(); }
    List<CAmmoContainer>& GetLocalizedAmmo();
    /// Nothing is left to fire at aircraft.
    static bool IsAmmoDepleted();
    /// By slot id, as a profile stores it.
    OrderedMap<int, int> AmmoAmount();

    /// Takes over the amounts and boosts, and remembers the amounts for a retry.
    void LoadAmmo(const List<CAmmoContainer>& ammo);
    void SetAirplaneMax(const Airplane& airplane);
    void SetAirplaneMax(const AirplaneMetadata& airplane);
    void SetAirplaneMax(const List<int>& ammoLimit);
    void Retry() { SetStartingAmmo(); }
    void SetStartingAmmo();

    bool IsUsingBoost() const;
    void ResetBoost();

    static void Describe(Type<WeaponManager>& type);

private:
    void Created() override;
    void Frame() override { FollowProfile(); }
    void FollowProfile();

    Ref<Player> profile;      ///< whose ammunition the slots hold
    List<int> issuedAmounts;  ///< for a profile that has stored none
};

}  // namespace talvoran
