/*
 * While there is a target, each fixed update eases the body towards it if `shoot` is set and back
 * to the identity rotation if not, then copies the path's velocity.
 */
#include "game/enemies/air/HeliAI.h"

#include "engine/scene/Type.h"
#include "engine/system/Time.h"

namespace talvoran {

void HeliAI::Describe(Type<HeliAI>& type) { type.Base<EnemyAI>().Field<&HeliAI::body>(); }
TALVORAN_COMPONENT(HeliAI);

void HeliAI::OnStart() {
    Prepare("enemyAimTgt");
    StartGunCheck();
}

void HeliAI::OnFixedUpdate() {
    if (!target) return;
    const Quat goal = shoot ? LookRotation(target->Position() - body->Position()) : Quat();
    body->SetRotation(Lerp(body->Rotation(), goal, rotationSpeed * Time::Delta()));
    CopyPathVelocity();
}

}  // namespace talvoran
