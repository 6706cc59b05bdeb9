#pragma once

#include "game/weapons/projectiles/MissileController.h"

namespace talvoran {

/// Flies straight for a moment, then splits into guided missiles that share out the locked targets.
class MultiMissileController : public MissileController {
public:
    int amount = 0;
    float dispatchTime = 0;  ///< seconds; keep it below half the lifetime

    using MissileController::Starter;
    void Starter(Ref<Object> aimedAt, MissileTrail lent, float speed) override;
    void OnUpdate(float deltaTime) override;

    static void Describe(Type<MultiMissileController>& type);

private:
    Routine CarryFurther();
};

}  // namespace talvoran
