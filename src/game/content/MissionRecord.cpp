#include "game/content/MissionRecord.h"

#include "engine/scene/Type.h"

namespace talvoran {

void MissionRecord::Describe(Type<MissionRecord>& type) {
    type.Field("missionID", &MissionRecord::missionID).Field("scene", &MissionRecord::scene);
}

}  // namespace talvoran
