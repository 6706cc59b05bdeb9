/*
 * Drops a bomb along a straight line at constant speed and blasts the enemies around the point
 * that was marked at release. Started fixes the impact point, detaches the camera and aims the
 * bomb; Step moves it until Detonate runs. The detached camera outlives the bomb, and Detonate
 * asks its BombCameraController to remove it later.
 */
#include "game/weapons/projectiles/BombController.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "game/flight/MoverController.h"
#include "game/weapons/pools/ExplosionPool.h"
#include "game/weapons/targeting/BombAimController.h"

namespace talvoran {

void BombController::Describe(Type<BombController>& type) {
    type.Field<&BombController::damage>()
        .Min(0)
        .Field<&BombController::explosionRadius>()
        .Min(0)
        .Field<&BombController::explosionTemplate>()
        .Field<&BombController::aimCameraHeight>()
        .Field<&BombController::mask>();
}
TALVORAN_COMPONENT(BombController);

void BombController::Started() {
    if (lastActive && lastActive->camObj) lastActive->camObj->Destroy();
    lastActive = this;
    iv = MoverController::RigidbodyInstance->velocity;
    // The velocity serves only for its length, as LookAt below sets the direction. A release at
    // rest would leave the bomb hanging, so it gets a speed of 1 m/s instead.
    if (SqrLength(iv) < 1e-10f) iv -= Axis::Up;
    impactPoint = BombAimController::Instance()->AimPosition();

    camObj = Owner().GetInChildren<Camera>()->Owner();
    camObj->SetParent(nullptr);
    camObj->SetPosition(impactPoint + Axis::Up * aimCameraHeight);
    camObj->SetEuler({90, 0, 0});
    Owner().LookAt(impactPoint);
}

void BombController::Step() {
    const Vec3 from = Owner().Position();
    Owner().Translate({0, 0, Length(iv) * Time::Delta()});
    const auto hit = Physics::Linecast(from, Owner().Position(), mask);
    // A hit counts only once the bomb's new position is at or below height zero.
    if (hit && Owner().Position().y <= 0) Detonate(hit->normal);
}

void BombController::Detonate(Vec3 normal) {
    if (explosionTemplate) Instantiate(explosionTemplate, impactPoint, FromToRotation(Axis::Up, normal));
    ExplosionPool::Instance()->Explode(ExplosionPool::ExplosionType::simple, Owner().Position());
    for (const Ref<Collider>& collider : Physics::OverlapSphere(impactPoint, explosionRadius)) {
        if (!collider || collider->Owner().tag != "Enemy") continue;
        isHit = true;
        // The message goes out per collider, so an enemy with two colliders in the sphere is sent
        // the damage twice.
        collider->Owner().Send("ApplyDamage", damage);
    }
    if (camObj) camObj->Get<BombCameraController>()->SelfDestruct();
    SetEnabled(false);
    Owner().Destroy();
}

void BombCameraController::Describe(Type<BombCameraController>& type) {
    type.Field<&BombCameraController::filterTex>().Operation("SelfDestruct", &BombCameraController::SelfDestruct);
}
TALVORAN_COMPONENT(BombCameraController);

void BombCameraController::Gui() {
    if (!filterTex) return;
    Rect rect = Get<Camera>()->PixelRect();
    // The camera's rectangle counts from the bottom and the picture's from the top. On a screen
    // 1080 high, y 700 and height 300 give 1080 - 700 - 300 = 80.
    rect.y = Screen::Height() - rect.y - rect.height;
    GuiPen().Picture(rect, filterTex);
}

Routine BombCameraController::DelayedDestruct() {
    co_await Seconds(2);
    Owner().Destroy();
}

}  // namespace talvoran
