#pragma once

#include "game/enemies/EnemyAI.h"

namespace talvoran {

/// The fighter that charges straight at its target with missiles, swings round a tilted circle when it gets close,
/// and charges again.
class AircraftAI : public EnemyAI {
public:
    float minDistance = 0;  ///< metres at which it breaks off
    float turnRadius = 0;   ///< metres
    Ref<Object> missileTemplate;
    float missileAimDistance = 10000;  ///< metres
    float missileLaunchDelay = 5;      ///< seconds
    bool attackTarget = false;         ///< goes for the defended object instead of the player
    LayerMask frontCollisionMask;

    bool isTurn = false;

    void OnStart() override;
    void OnFixedUpdate() override;

    static void Describe(Type<AircraftAI>& type);

private:
    void Frame() override;
    void Destroying() override { EndTurn(); }
    void Charge(float distance);
    void LaunchMissile();
    void BeginTurn();
    void Turn();
    void EndTurn();

    Ref<Object> chasePoint;  ///< runs ahead of it round the circle
    Vec3 upAxis = Axis::Up;
    Vec3 turnCenter;
    float turnSign = 1;
    float turnMade = 0;  ///< degrees
    float delay = 0;     ///< seconds until the next missile
    bool moveup = false;
};

}  // namespace talvoran
