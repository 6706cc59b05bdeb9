/*
 * Gives enemies their common start, step and helpers. At the start the name is translated, OnStart
 * finds the target and the parts, and the inset receives the name. After that, each step ends in
 * OnFixedUpdate, where a subclass does its own work. Whether an enemy is dead is read from its
 * DamageReceiver.
 */
#include "game/enemies/EnemyAI.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "game/core/Seam.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyInset.h"
#include "game/flight/PilotRadio.h"
#include "game/localization/Localization.h"
#include "game/weapons/pools/MissilePool.h"

namespace talvoran {

void EnemyAI::Describe(Type<EnemyAI>& type) {
    type.Field<&EnemyAI::tagName>()
        .Field<&EnemyAI::enemyName>()
        .Field<&EnemyAI::reward>()
        .Min(0)
        .Field<&EnemyAI::type>()
        .Field<&EnemyAI::velo>()
        .Min(0)
        .Field<&EnemyAI::machinegun>()
        .Field<&EnemyAI::shootInterval>()
        .Min(0)
        .Field<&EnemyAI::shootDistance>()
        .Min(0)
        .Field<&EnemyAI::accuracy>()
        .Min(0)
        .Field<&EnemyAI::rotationSpeed>()
        .Min(0)
        .Field<&EnemyAI::isStaticGrounded>()
        .Field<&EnemyAI::lockAgmOnly>()
        .Field<&EnemyAI::showGuideArrow>()
        .Field<&EnemyAI::groundTouchMask>()
        .Field<&EnemyAI::arrowModel>()
        .Operation("SetWayPoint", &EnemyAI::SetWayPoint)
        .Operation("Reactivate", &EnemyAI::Reactivate);
}
TALVORAN_COMPONENT(EnemyAI);

void EnemyAI::Started() {
    // Has to come first, because FindInset copies enemyName into the inset.
    LocalizeName();
    OnStart();
    // Repeated because an override of OnStart, such as Bunker's, need not call the base, and the
    // life bar is reached through the inset.
    FindInset();
}

void EnemyAI::OnStart() {
    SearchTarget();
    damageReceiver = Get<DamageReceiver>();
    FindInset();
}

void EnemyAI::FindInset() {
    controller = Owner().GetInChildren<EnemyInset>();
    if (controller) controller->enemyName = enemyName;
}

// The inset's and the life bar's texts draw every script that the game speaks, so the name is always translated.
void EnemyAI::LocalizeName() {
    if (!tagName.empty()) enemyName = Localization::GlobalStr(tagName);
}

void EnemyAI::Step() {
    // Each enemy reads the key for itself, so one press hits all that are being stepped. At 50
    // points, two presses use up the default 100.
    if (damageReceiver && Input::Pressed(Key::Y))
        damageReceiver->ApplyDamage(Input::Held(Key::LeftShift) ? std::numeric_limits<float>::max() : DeveloperDamage);
    OnFixedUpdate();
}

void EnemyAI::SetWayPoint(Ref<Object> wp) {
    if (wp)
        wayPoint = wp->Position();
    else
        finished = true;
}

void EnemyAI::StartDeath() {
    if (showGuideArrow && arrowModel) arrowModel->SetActive(false);
}

bool EnemyAI::IsDead() const {
    // Looks the receiver up itself as long as OnStart has not stored it. An enemy without one
    // counts as alive.
    const Ref<DamageReceiver> receiver = damageReceiver ? damageReceiver : Get<DamageReceiver>();
    return receiver && receiver->IsDead();
}

bool EnemyAI::IsTargetWithin(float distance) const {
    // Compares squares to spare the root: for 500 metres the limit is 250000. A target at exactly
    // that distance is out of range, and so is a missing one.
    return target && SqrLength(target->Position() - Owner().Position()) < distance * distance;
}

void EnemyAI::LaunchMissileWithin(float distance, const Object& launcher) {
    if (IsDead() || !IsTargetWithin(distance)) return;
    MissilePool::Instance()->EnemyLaunch(MissilePool::Type::ENEMY_SIMPLE, launcher, target, 0);
    if (target->tag == "Player") Seam<PilotRadio>::Get().PlayMessage(PilotRadio::Message::INCOMING_MISSILE);
}

void EnemyAI::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

TALVORAN_COMPONENT(Bunker);

// Leaves out the base's search for a target, which a bunker has no use for.
void Bunker::OnStart() { damageReceiver = Get<DamageReceiver>(); }

}  // namespace talvoran
