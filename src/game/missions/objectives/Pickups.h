#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// A supply point that the player flies through. Its events hide it and bring it back; they must leave its own object
/// active, or the wait for its return ends.
class Pickup : public Component {
public:
    Event<> onRecharge, onRespawn;
    bool respawnAfterTime = false;
    float timeToRespawn = 0;  ///< seconds

    void Recharge();

    static void Describe(Type<Pickup>& type);

protected:
    Routine WaitAndRespawn();

private:
    virtual void Supply() = 0;
    void TriggerEntered(Collider& other) override;
};

/// Fills every weapon to the aircraft's limit.
class AmmoRecharge : public Pickup {
    void Supply() override;
};

/// Repairs the aircraft.
class ArmourRecharge : public Pickup {
public:
    bool waitToStart = false;  ///< `onRespawn` is also raised `timeToRespawn` after the start

    static void Describe(Type<ArmourRecharge>& type);

private:
    void Started() override;
    void Supply() override;
};

}  // namespace talvoran
