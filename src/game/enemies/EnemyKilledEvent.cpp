/*
 * Describes two plain data components to the engine: the event on an enemy refers to the entries
 * that name the achievements.
 */
#include "game/enemies/EnemyKilledEvent.h"

#include "engine/scene/Type.h"

namespace talvoran {

void AchievementsInfo::Describe(Type<AchievementsInfo>& type) {
    type.Field<&AchievementsInfo::achievementIDs>().Field<&AchievementsInfo::isMultipleSteps>();
}
TALVORAN_COMPONENT(AchievementsInfo);

void EnemyKilledEvent::Describe(Type<EnemyKilledEvent>& type) { type.Field<&EnemyKilledEvent::achievements>(); }
TALVORAN_COMPONENT(EnemyKilledEvent);

}  // namespace talvoran
