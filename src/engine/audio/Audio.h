#pragma once

#include <span>
#include <string>

#include "engine/audio/AudioSource.h"

/// The sound of the whole game. Until an output is opened, everything plays in silence.
namespace talvoran::Audio {

/// Opens the machine's sound device for this run. Without one it logs that and gives false.
bool OpenDevice();
/// Opens an output that is heard only through `Render`.
bool OpenLoopback(int sampleRate = 44100);
/// Mixes the next stretch of the loopback output, left and right interleaved.
void Render(std::span<float> stereo);

float MasterVolume();
void SetMasterVolume(float volume);
bool IsPaused();
/// Holds every sound where it is. A suspended engine does the same.
void SetPaused(bool paused);

struct PlayingSound {
    Ref<AudioSource> source;
    std::string clip;  ///< content path
    float volume;      ///< before distance and the master volume; 0 when muted
    float time;        ///< seconds into the clip: 0 in the frame that asked for it
};
/// What sources are playing, oldest first.
List<PlayingSound> Playing();

}  // namespace talvoran::Audio
