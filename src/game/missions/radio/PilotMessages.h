#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingle.h"
#include "game/missions/radio/MessageGroup.h"

namespace talvoran {

/// The stock radio lines of combat.
class PilotMessages : public Component, public SceneSingle<PilotMessages> {
public:
    enum class Message {
        INCOMING_MISSILE,
        PLANE_HIT,
        PLANE_HIT_HARD,
        TARGET_DESTROYED,
        PLAYER_OUTSIDE_MAP,
        MISION_COMPLETE,
        MISSION_FAILED,
        DEATH
    };

    MessageGroup incomingMissile, planeHit, planeHitHard, targetDestroyed, playerOutsideMap, missionCompleted,
        missionFailed, death;

    /// Silent in a scene without a radio.
    static void PlayMessage(Message msg);

    static void Describe(Type<PilotMessages>& type);

private:
    void Created() override;
    void Started() override;
    void Frame() override;

    float incomingTime = 0;  ///< seconds until missiles are called out again
};

}  // namespace talvoran
