#pragma once

#include "game/weapons/pools/ExplosionPool.h"

namespace talvoran {

/// One piece of a wreck.
struct Debris {
    Ref<Object> piece;
    bool staticExplosion = false;  ///< only shown; otherwise it needs a `Body`
    ExplosionPool::ExplosionType explosionType = ExplosionPool::ExplosionType::simple;
    float torque = 0;  ///< radians per second, at most
    Vec3 torqueRot;    ///< in its own axes
    float force = 0;   ///< m/s, on top of the target's speed
    Vec3 forceDir;     ///< in its own axes

    static void Describe(Type<Debris>& type);
};

/// A death in which the model gives way to flying pieces, which later blow up one by one.
class CustomDeath : public Component {
public:
    Ref<Object> baseMesh;
    List<Debris> pieces;
    ExplosionPool::ExplosionType explosionType = ExplosionPool::ExplosionType::simple;
    bool useFlash = false;
    float destroyTime = 5;  ///< seconds; 0 leaves the wreck for good

    virtual void Die(float targetSpeed);

    static void Describe(Type<CustomDeath>& type);

protected:
    virtual Routine WaitAndDie();

    float speed = 0;  ///< m/s

private:
    void Created() override;
};

/// A death in which the model plays a sinking clip. Afterwards the object's parent is removed.
class ShipSink : public CustomDeath {
public:
    std::string animName;

    void Die(float targetSpeed) override;

    static void Describe(Type<ShipSink>& type);

private:
    Routine WaitAndDie() override;
};

}  // namespace talvoran
