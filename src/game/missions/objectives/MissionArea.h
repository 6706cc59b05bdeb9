#pragma once

#include "engine/scene/Component.h"
#include "game/missions/radio/AvtMessage.h"

namespace talvoran {

class AudioSource;

/// The trigger around a mission's playing field. A player who stays outside through all the alerts has failed.
class MissionArea : public Component {
public:
    List<AvtMessage> alerts;  ///< their tags are global strings
    AvtMessage missionAborted;
    int timeToAlert = 0;  ///< seconds after each alert
    bool isOut = false;

    static void Describe(Type<MissionArea>& type);

private:
    void Created() override;
    void Started() override;
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    Routine Alert();

    Ref<AudioSource> audioSource;
};

}  // namespace talvoran
