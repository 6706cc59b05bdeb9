/*
 * Turns a source's calls into changes to the voices on the shared sound stage. Playing adds a
 * voice, pausing sets a flag on it, and stopping gives the stage a test for the voices to end. The
 * source keeps no playback state of its own, so each call finds its voices by asking whether they
 * belong to it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/SoundStage.h"
#include "engine/scene/Type.h"

namespace talvoran {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Order(-100)
        .Field<&AudioSource::clip>()
        .Field<&AudioSource::volume>()
        .Field<&AudioSource::pitch>()
        .Field<&AudioSource::loop>()
        .Field<&AudioSource::mute>()
        .Field<&AudioSource::playOnEnable>()
        .Field<&AudioSource::spatial>()
        .Field<&AudioSource::minDistance>()
        .Field<&AudioSource::maxDistance>()
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", [](AudioSource& self, Asset<AudioClip> shot) { self.PlayOneShot(shot); })
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("Unpause", &AudioSource::Unpause);
}
TALVORAN_COMPONENT(AudioSource);
TALVORAN_COMPONENT(AudioListener);

void AudioSource::Enabled() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    const auto isOwnClip = [this](const Voice& voice) { return voice.IsOf(*this) && !voice.isOneShot; };
    const auto own = std::ranges::find_if(soundStage->voices, isOwnClip);
    // Resuming needs the same clip: if it was changed during the pause, the old voice is stopped
    // and the new clip starts. Unpause also resumes the source's one-shots.
    if (own != soundStage->voices.end() && own->paused && own->clip == clip) return Unpause();
    soundStage->StopIf(isOwnClip);
    // Without a clip, the call has still stopped the one that was playing.
    if (clip) soundStage->voices.push_back({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot, float volumeScale) {
    if (!IsRunning() || !shot) return;
    soundStage->voices.push_back(
        {.source = this, .clip = std::move(shot), .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    soundStage->StopIf([this](const Voice& voice) { return voice.IsOf(*this); });
}

void AudioSource::Pause() {
    // The flag is only ever added here, so voices of other sources that are paused stay paused.
    for (Voice& voice : soundStage->voices) voice.paused |= voice.IsOf(*this);
}

void AudioSource::Unpause() {
    for (Voice& voice : soundStage->voices) voice.paused &= !voice.IsOf(*this);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(soundStage->voices,
                               [this](const Voice& voice) { return voice.IsOf(*this) && !voice.paused; });
}

// Added at the back, so the list runs in the order of enabling.
void AudioListener::Enabled() { soundStage->listeners.push_back(this); }

void AudioListener::Disabled() { soundStage->listeners.Remove(this); }

}  // namespace talvoran
