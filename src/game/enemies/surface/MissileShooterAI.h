#pragma once

#include "game/enemies/EnemyAI.h"

namespace talvoran {

/// A fixed site that launches missiles at a steady pace.
class MissileShooterAI : public EnemyAI {
public:
    float missileInterval = 0;     ///< seconds
    float missileDistance = 5000;  ///< metres
    std::string targetTag = "Player";

    static void Describe(Type<MissileShooterAI>& type);

private:
    void Started() override;
    Routine ShootMissile();
};

}  // namespace talvoran
