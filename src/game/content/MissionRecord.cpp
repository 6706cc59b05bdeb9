/*
 * Registers a mission's id and scene as described fields of its type.
 */
#include "game/content/MissionRecord.h"

#include "engine/scene/Type.h"

namespace talvoran {

void MissionRecord::Describe(Type<MissionRecord>& type) {
    type.Field<&MissionRecord::missionID>().Field<&MissionRecord::scene>();
}

}  // namespace talvoran
