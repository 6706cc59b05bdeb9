/*
 * Chases the player from the moment it starts, turning its nose to the target every frame before
 * it moves forward. The first trigger contact deals damage if the player's collider was touched,
 * and ends the missile through Detonate, which can also be called by name as an operation.
 */
#include "game/weapons/projectiles/MissileGuided.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/weapons/pools/ExplosionPool.h"

namespace talvoran {

void MissileGuided::Describe(Type<MissileGuided>& type) {
    type.Field<&MissileGuided::speed>()
        .Min(0)
        .Field<&MissileGuided::damage>()
        .Min(0)
        .Field<&MissileGuided::explosion>()
        .Operation("Detonate", &MissileGuided::Detonate);
}
TALVORAN_COMPONENT(MissileGuided);

void MissileGuided::Started() {
    target = MoverController::Instance()->Owner();
    follow = true;
}

void MissileGuided::Frame() {
    if (!follow) return;
    if (target) Owner().LookAt(target->Position());
    Owner().Translate({0, 0, speed * Time::Delta()});
}

void MissileGuided::TriggerEntered(Collider& other) {
    // Several triggers may report before the object is gone; only the first one counts.
    if (hitted) return;
    hitted = true;
    if (other.Owner().tag == "DestructiveCollider") AirplaneMotion::instance->ApplyDamage(damage);
    Detonate();
}

void MissileGuided::Detonate() {
    // The template is instantiated inside the condition, so its effect appears even when it lacks
    // an ExplosionController and the pooled explosion is left out.
    if (explosion && Instantiate(explosion, Owner().Position(), Owner().Rotation())->Get<ExplosionController>())
        ExplosionPool::Instance()->Explode(ExplosionPool::ExplosionType::simple, Owner().Position());
    Owner().Destroy();
}

}  // namespace talvoran
