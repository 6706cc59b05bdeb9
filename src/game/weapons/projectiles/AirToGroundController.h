#pragma once

#include "game/weapons/projectiles/MissileController.h"

namespace talvoran {

/// The air-to-ground missile. A camera rides on it, and stays a second to watch the impact.
class AirToGroundController : public MissileController {
public:
    static inline Ref<AirToGroundController> lastActive;

    Ref<Object> camObj;

    using MissileController::Starter;
    void Starter(Ref<Object> aimedAt, MissileTrail lent, float speed) override;
    void Disable() override;
    void DisableCamera();

    static void Describe(Type<AirToGroundController>& type);

private:
    void Created() override;
    void TargetHit(Object& hitObj) override;
    Routine WaitAndDisable();

    Vec3 startCamPos;
};

}  // namespace talvoran
