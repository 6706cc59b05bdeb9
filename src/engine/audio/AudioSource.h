#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace talvoran {

/// Plays its clip, and any number of one-shots over it. Sound keeps unscaled time, so it goes on in a pause, and
/// takes just as long when nothing can be heard. A source that is not running is silent and ignores `Play`.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;  ///< what the next `Play` plays
    float volume = 1;       ///< 0..1
    float pitch = 1;        ///< also the speed
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool spatial = false;       ///< heard from where its object is
    float minDistance = 50;     ///< metres within which it is at full volume; it halves at twice that
    float maxDistance = 10000;  ///< metres beyond which it gets no quieter

    /// Starts the clip from its beginning, or from where it was paused.
    void Play();
    void PlayOneShot(Asset<AudioClip> shot, float volumeScale = 1);
    /// These three also reach the one-shots.
    void Stop();
    void Pause();
    void Unpause();
    /// Whether the clip or a one-shot is under way and not paused.
    bool IsPlaying() const;

    static void Describe(Type<AudioSource>& type);

private:
    void Enabled() override;
    void Disabled() override { Stop(); }
};

/// Where spatial sounds are heard: at the listener enabled last, or without one at the object tagged "MainCamera".
class AudioListener : public Component {
private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace talvoran
