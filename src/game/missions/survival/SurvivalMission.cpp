/*
 * Keeps the list of living targets and turns its changes into events. Spawned objects enter
 * through `AddTargetFromObject`, and `TargetDestroyed` takes them out again, raising `onCleared`
 * when none is left.
 */
#include "game/missions/survival/SurvivalMission.h"

#include "engine/scene/Type.h"
#include "game/enemies/DamageReceiver.h"

namespace talvoran::Survival {

void SurvivalMission::Describe(Type<SurvivalMission>& type) {
    type.Base<Mission>()
        .Field<&SurvivalMission::onBeginMission>()
        .Field<&SurvivalMission::onCleared>()
        .Field<&SurvivalMission::onEnemyAdded>()
        .Field<&SurvivalMission::onEnemyKilled>()
        .Operation("AddTargetFromObject", &SurvivalMission::AddTargetFromObject)
        .Operation("Cleared", &SurvivalMission::Cleared);
}
TALVORAN_COMPONENT(SurvivalMission);

void SurvivalMission::TargetDestroyed(DamageReceiver& tgt) {
    ++enemiesKilled;
    // Taken out before any event is raised, so listeners and the check for an empty list no longer
    // see this target.
    targets.Remove(tgt);
    onEnemyKilled();
    if (targets.empty()) onCleared();
}

void SurvivalMission::AddTarget(DamageReceiver& tgt) {
    ++totalEnemies;
    tgt.isMissionTarget = true;
    targets.push_back(tgt);
    // Raised last, when the target is already marked and listed.
    onEnemyAdded();
}

void SurvivalMission::AddTargetFromObject(Ref<Object> object) {
    if (const Ref<DamageReceiver> receiver = object->GetInChildren<DamageReceiver>()) AddTarget(*receiver);
}

}  // namespace talvoran::Survival
