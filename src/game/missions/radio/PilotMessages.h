#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingle.h"
#include "game/flight/PilotRadio.h"
#include "game/missions/radio/MessageGroup.h"

namespace talvoran {

/// The stock radio lines of combat.
class PilotMessages : public Component, public SceneSingle<PilotMessages> {
public:
    using Message = PilotRadio::Message;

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
