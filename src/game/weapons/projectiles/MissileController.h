#pragma once

#include "engine/scene/Layers.h"
#include "game/weapons/pools/ExplosionPool.h"
#include "game/weapons/pools/MissilePool.h"

namespace talvoran {

struct CastHit;

/// A pooled projectile, and the guided missile and rocket as they are. It speeds up along its nose, faces its target
/// until it is close, and explodes on the first thing that it sweeps; unhit, it expires quietly.
class MissileController : public Component {
public:
    Event<> onBoost;           ///< at a launch from a boosted slot
    float maxSpeed = 0;        ///< m/s
    float velocityAdd = 0;     ///< m/s²
    float lifetime = 0;        ///< seconds; halved without a target
    float minAimDistance = 0;  ///< metres within which it flies straight on
    float damage = 0;
    bool blastExplosion = false;  ///< harms every collider within `blastArea`, rather than the one that it hit
    float blastArea = 0.2f;       ///< metres
    LayerMask mask;
    bool isFreeFlight = false;  ///< never homes
    ExplosionPool::ExplosionType explosionType = ExplosionPool::ExplosionType::simple;
    MissilePool::Type type = MissilePool::Type::SIMPLE;
    Ref<Object> missile;  ///< the visible body

    MissileTrail trail;
    Ref<Object> target;
    Ref<Object> owner;  ///< who made it, if the pool did not
    float currentSpeed = 0;
    bool stop = true;

    /// The launch from the pool.
    virtual void Starter(Ref<Object> aimedAt, MissileTrail lent, float speed);
    /// The start of the flight.
    virtual void Starter(Ref<Object> aimedAt, float speed);
    virtual void OnUpdate(float deltaTime);
    /// How every flight ends.
    virtual void Disable();
    virtual void OnStop() { stop = true; }
    void Explode(Vec3 position);
    void Explode() { Explode(Owner().Position()); }

    static void Describe(Type<MissileController>& type);

protected:
    virtual void TargetHit(Object& hitObj);
    void Accelerate(float deltaTime);
    void ShowBody(bool shown);

private:
    Routine LifeControl();
    void Hit(const CastHit& hit);
    void CheckBlastHit();
    void Home();

    bool freeFlight = false;
};

/// The enemies' missile. While it hunts the player, the warning sounds.
class MissileControllerAI : public MissileController {
public:
    using MissileController::Starter;
    void Starter(Ref<Object> aimedAt, float speed) override;
    void Disable() override;
    void OnStop() override;

private:
    void TargetHit(Object& hitObj) override;
    bool HuntsPlayer() const { return target && target->tag == "Player"; }
    void EndWarning();
};

}  // namespace talvoran
