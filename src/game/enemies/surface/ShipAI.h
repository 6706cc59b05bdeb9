#pragma once

#include "game/enemies/GunnerAI.h"

namespace talvoran {

/// A warship, which drifts and fires guns and missiles.
class ShipAI : public GunnerAI {
public:
    Ref<Object> body;  ///< the turret
    Ref<Object> missileLauncher;
    float missileInterval = 0;     ///< seconds
    float missileDistance = 5000;  ///< metres
    bool attackTarget = false;     ///< goes for the defended object instead of the player
    bool ignoreAttack = false;     ///< never fires

    void OnStart() override;
    void OnFixedUpdate() override;
    void Reactivate() override;

    static void Describe(Type<ShipAI>& type);

private:
    void TargetLeftRange() override;
    Routine ShootMissile();
};

}  // namespace talvoran
