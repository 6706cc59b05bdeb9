#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// What the catalogue, the profiles and the content check know of a mission: its id and the scene that it is flown
/// in. Every record is a mission's (`Mission` derives from it), which also holds the mission's texts and what runs in
/// its scene.
class MissionRecord : public Component {
public:
    int missionID = 0;
    std::string scene;

    static void Describe(Type<MissionRecord>& type);

protected:
    MissionRecord() = default;
};

}  // namespace talvoran
