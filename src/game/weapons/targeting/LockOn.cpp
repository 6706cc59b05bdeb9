/*
 * Answers each call afresh from `LockTarget`, and turns to `EnemyLabel` only when that holds no
 * lock.
 */
#include "game/weapons/targeting/LockOn.h"

#include "game/weapons/targeting/EnemyLabel.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {

namespace {

// Null unless the labels exist, run and have their target locked, so the callers need one null
// test for all three.
const EnemyLabel* SettledLabels() {
    const Ref<EnemyLabel> labels = EnemyLabel::Instance();
    return labels && labels->IsRunning() && labels->isTargetLocked ? labels.Get() : nullptr;
}

}  // namespace

Ref<Object> LockOn::MainTarget() {
    if (const Ref<Object> locked = LockTarget::Instance()->NearestTarget()) return locked;
    const EnemyLabel* labels = SettledLabels();
    return labels ? labels->Target() : nullptr;
}

List<Ref<Object>> LockOn::Targets() {
    List<Ref<Object>> locked = LockTarget::Instance()->LockedEnemies();
    if (!locked.empty()) return locked;
    const EnemyLabel* labels = SettledLabels();
    return labels ? labels->targets : List<Ref<Object>>();
}

}  // namespace talvoran
