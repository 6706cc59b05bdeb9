/*
 * Makes one enemy per `Spawn` call, stepping through templates and spawn points with two separate
 * indices. Both lists must be filled, which `IsReady` tells, since `Spawn` indexes them unchecked.
 */
#include "game/missions/objectives/EnemyContainer.h"

#include "engine/scene/Type.h"
#include "game/enemies/DamageReceiver.h"

namespace talvoran {

void EnemyContainer::Describe(Type<EnemyContainer>& type) {
    type.Field<&EnemyContainer::templates>().Field<&EnemyContainer::spawnPoints>().Field<&EnemyContainer::isTarget>();
}
TALVORAN_COMPONENT(EnemyContainer);

Ref<Object> EnemyContainer::Spawn() {
    const Object& point = *spawnPoints[spwindex];
    const Ref<Object> enemy = Instantiate(templates[prefindex], point.Position(), point.Rotation());
    // The indices wrap independently: 2 templates and 3 points give the pairs 0-0, 1-1, 0-2, 1-0.
    prefindex = (prefindex + 1) % templates.Count();
    spwindex = (spwindex + 1) % spawnPoints.Count();
    if (isTarget) enemy->Get<DamageReceiver>()->isMissionTarget = true;
    return enemy;
}

}  // namespace talvoran
