/*
 * Puts a camera on the air-to-ground missile and delays its return to the pool by a second, with
 * the body hidden, so that the impact can be watched.
 */
#include "game/weapons/projectiles/AirToGroundController.h"

#include "engine/scene/Type.h"
#include "game/weapons/projectiles/Bomb.h"

namespace talvoran {

void AirToGroundController::Describe(Type<AirToGroundController>& type) {
    type.Base<MissileController>().Field<&AirToGroundController::camObj>();
}
TALVORAN_COMPONENT(AirToGroundController);

void AirToGroundController::Created() { startCamPos = camObj->LocalPosition(); }

void AirToGroundController::Starter(Ref<Object> aimedAt, MissileTrail lent, float speed) {
    MissileController::Starter(aimedAt, lent, speed);
    // The last active missile may be this very one, so the cameras go off before its own goes on.
    Bomb::DisableProjectileCameras();
    lastActive = this;
    camObj->SetLocalPosition(startCamPos);
    camObj->SetActive(true);
}

void AirToGroundController::TargetHit(Object& hitObj) {
    constexpr float Retreat = 80;  // metres

    MissileController::TargetHit(hitObj);
    // Starter undoes this shift with the position remembered in Created, as the missile is used
    // again.
    if (camObj) camObj->Translate({0, 0, -Retreat});
}

void AirToGroundController::Disable() {
    ShowBody(false);
    StartRoutine(WaitAndDisable());
}

Routine AirToGroundController::WaitAndDisable() {
    co_await Seconds(1);
    DisableCamera();
    MissilePool::Instance()->BackToBuffer(*this);
}

void AirToGroundController::DisableCamera() {
    if (camObj) camObj->SetActive(false);
}

}  // namespace talvoran
