#pragma once

#include "engine/scene/Component.h"
#include "game/missions/radio/MessageGroup.h"

namespace talvoran {

class AudioSource;

/// A danger zone: missiles come at the player for as long as the aircraft stays within the trigger on its object.
class TriggerZoneMissile : public Component {
public:
    Ref<Object> missile;
    Vec3 launchPos;           ///< metres from the player along the world's axes; x is a spread to either side
    float shootInterval = 0;  ///< seconds
    MessageGroup warningMsg, incomingMsg;

    void Shoot();

    static void Describe(Type<TriggerZoneMissile>& type);

private:
    void Created() override;
    void Started() override;
    void Frame() override;
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    void StandDown();
    Routine KeepShooting();

    Ref<Object> target;
    Ref<AudioSource> audioSource;
    bool alarmed = false;
};

}  // namespace talvoran
