#pragma once

// Private to the audio module.

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace talvoran {

/// One clip under way.
struct Voice {
    Ref<AudioSource> source;
    Asset<AudioClip> clip;
    bool isOneShot = false;
    float volumeScale = 1;
    bool paused = false;
    bool begun = false;  ///< it begins at the end of the frame in which it was asked for
    float time = 0;      ///< seconds into the clip
    Mixer::Channel channel = 0;

    bool IsOf(const AudioSource& other) const { return source.Get() == &other; }
    bool Loops() const { return source->loop && !isOneShot; }
    float Volume() const { return source->mute ? 0 : Clamp01(source->volume * volumeScale); }
};

/// Everything that is playing. The engine's clock alone decides when a sound ends, so a run is the same with and
/// without a device; the mixer only follows.
class SoundStage {
public:
    std::vector<Voice> voices;
    List<Ref<AudioListener>> listeners;
    std::unique_ptr<Mixer> mixer;
    float masterVolume = 1;
    bool paused = false;

    ~SoundStage();

    void StopIf(const std::function<bool(const Voice&)>& test);
    void Update(float seconds, bool held);

private:
    void Advance(float seconds);
    void SoftenUnisons();
    void MakeHeard(bool held);
    void PlaceListener();

    /// Sounds that are over by the clock, but whose last samples the device has yet to play.
    std::vector<Mixer::Channel> ringingOut;
    Ref<Object> mainCamera;
};

inline PerRun<SoundStage> soundStage;

}  // namespace talvoran
