#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSingle.h"
#include "game/weapons/CAmmoContainer.h"

namespace talvoran {

/// Fires the player's five slot weapons from the aircraft's launch points in turn, and selects which of them the fire
/// button uses. One cooldown blocks them all.
class AirplaneCombat : public Component, public SceneSingle<AirplaneCombat> {
public:
    Asset<AudioClip> switchAmmo, noAmmo;
    int ammoId = 1;                  ///< the selected slot
    int rockedId = 4;                ///< the rocket slot
    bool rocketAlwaysReady = false;  ///< rockets have a button of their own, so the selection skips them
    bool coolDown = false;

    List<CAmmoContainer>& Missiles() const;
    CAmmoContainer& CurrentMissile() const { return Missiles()[ammoId]; }
    CAmmoContainer& RocketMissile() const { return Missiles()[rockedId]; }
    int CurrentMissileID() const { return ammoId; }

    void Shoot();
    void ShootRocket();
    void NextAmmo() { CycleAmmo(1); }
    void PrevAmmo() { CycleAmmo(-1); }
    void SetAmmo(int index);
    void SetRocketAlwaysReady(bool ready) { rocketAlwaysReady = ready; }
    void SetWeaponsAmmo(const List<int>& ammo);
    void CoolDown(float seconds);
    void Reset();

    /// Launches one of the selected kind from the pool.
    void FireMissile(Ref<Object> tgt, bool usingBoost);
    /// Launches a new copy of the selected slot's template, at no target.
    void FireMissile();

    static void Describe(Type<AirplaneCombat>& type);

private:
    void Created() override;
    void Started() override;
    void Frame() override;
    /// Takes one from the slot, or clicks and refuses.
    bool Spend(CAmmoContainer& slot);
    void CycleAmmo(int direction);
    void Select(int index);
    Object& NextLaunchPoint();

    Ref<AudioSource> weaponAudio;
    List<Ref<Object>> mPositions;
    int mPosId = 0;
};

}  // namespace talvoran
