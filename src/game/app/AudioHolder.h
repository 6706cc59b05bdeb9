#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// Plays the six interface sounds while sound is on. They can be asked for in any scene; without a holder they are
/// silent.
class AudioHolder : public Component, public SceneSingle<AudioHolder> {
public:
    Asset<AudioClip> click, confirm, cancel, cash, denied, weaponReload;

    static void Click() { Play(&AudioHolder::click); }
    static void Confirm() { Play(&AudioHolder::confirm); }
    static void Cancel() { Play(&AudioHolder::cancel); }
    static void Cash() { Play(&AudioHolder::cash); }
    static void Denied() { Play(&AudioHolder::denied); }
    static void WeaponReload() { Play(&AudioHolder::weaponReload); }
    bool CanPlay() const;

    static void Describe(Type<AudioHolder>& type);

private:
    void Created() override;
    static void Play(Asset<AudioClip> AudioHolder::*sound);

    Ref<AudioSource> audioSrc;
};

}  // namespace talvoran
