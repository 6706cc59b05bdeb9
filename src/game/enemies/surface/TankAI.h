#pragma once

#include "game/enemies/GunnerAI.h"

namespace talvoran {

/// The tank, which aims ahead of its target. Its wreck stays for a minute.
class TankAI : public GunnerAI {
public:
    bool attackTarget = false;  ///< goes for the defended object instead of the player
    bool holdFire = false;      ///< read at the start, and on reactivation

    /// For scene events: a gun check that runs goes on, and one that does not waits for `Reactivate`.
    void HoldFire(bool hold) { holdFire = hold; }
    void OnStart() override;
    void Reactivate() override;
    void Destroyed() override { StopAI(); }
    void StopAI();

    static void Describe(Type<TankAI>& type);

private:
    void Step() override;
    Vec3 AimPoint(int pass) override;

    float lead = 0;  ///< metres
};

}  // namespace talvoran
