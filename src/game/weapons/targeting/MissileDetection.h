#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class AudioSource;

/// Warns of missiles that hunt the player, with a beep that quickens as the nearest one closes in.
class MissileDetection : public Component, public SceneSingle<MissileDetection> {
public:
    float maximumDistance = 0;  ///< metres from which the beep is slowest
    float minimumInterval = 0;  ///< seconds between beeps, at no distance
    float maximumInterval = 0;
    Ref<AudioSource> audioSound;

    List<Ref<Object>> targetingPlayer;
    float alertTimeInterval = 0;  ///< seconds between beeps just now
    bool showingMsg = false;

    void AddMissile(const Component& mc) { targetingPlayer.push_back(mc.Owner()); }
    void RemoveMissile(const Component& mc) { targetingPlayer.Remove(mc.Owner()); }

    static void Describe(Type<MissileDetection>& type);

private:
    void Created() override { RegisterIfFirst(); }
    void Started() override;
    void ShowWarning(bool shown);
    Routine Watch();
    Routine Beep();
};

}  // namespace talvoran
