#pragma once

#include "game/enemies/EnemyAI.h"

namespace talvoran {

class PathFollower;

/// What helicopters, ships and tanks share: bursts from the gun point while the target is in range, within 60 degrees
/// of their own heading.
class GunnerAI : public EnemyAI {
public:
    bool shoot = false;  ///< a burst is running

protected:
    /// Finds the target, and the parts on its own object.
    void Prepare(std::string_view targetTag);
    void StartGunCheck() { RestartRoutine("CheckDistance", CheckDistance()); }
    void StopBurst();
    void CopyPathVelocity();
    virtual void TargetLeftRange() { StopBurst(); }
    /// `pass` counts from the start of the burst.
    virtual Vec3 AimPoint(int /*pass*/) { return target->Position(); }

    Ref<PathFollower> pathF;

private:
    Routine CheckDistance();
    Routine Shoot();
};

}  // namespace talvoran
