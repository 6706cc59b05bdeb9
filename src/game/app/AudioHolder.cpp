/*
 * Routes static requests for interface sounds to the one registered holder, which plays them
 * through the audio source found when it is created.
 */
#include "game/app/AudioHolder.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"

namespace talvoran {

void AudioHolder::Describe(Type<AudioHolder>& type) {
    type.Order(-20)
        .Field<&AudioHolder::click>()
        .Field<&AudioHolder::confirm>()
        .Field<&AudioHolder::cancel>()
        .Field<&AudioHolder::cash>()
        .Field<&AudioHolder::denied>()
        .Field<&AudioHolder::weaponReload>()
        .Operation("Click", [](AudioHolder&) { Click(); })
        .Operation("Confirm", [](AudioHolder&) { Confirm(); })
        .Operation("Cancel", [](AudioHolder&) { Cancel(); })
        .Operation("Cash", [](AudioHolder&) { Cash(); })
        .Operation("Denied", [](AudioHolder&) { Denied(); })
        .Operation("WeaponReload", [](AudioHolder&) { WeaponReload(); });
}
TALVORAN_COMPONENT(AudioHolder);

void AudioHolder::Created() {
    RegisterIfFirst();
    audioSrc = Get<AudioSource>();
}

// A holder without an audio source is silent, just as when sound is off.
bool AudioHolder::CanPlay() const { return StateKeeper::Instance().soundOn && audioSrc; }

// `sound` names a field and not a clip, so the clip is taken from the registered holder at the
// moment of the call, whichever holder an operation was invoked on.
void AudioHolder::Play(Asset<AudioClip> AudioHolder::*sound) {
    if (instance && instance->CanPlay()) instance->audioSrc->PlayOneShot(*instance.*sound);
}

}  // namespace talvoran
