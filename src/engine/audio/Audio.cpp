/*
 * Passes the game-wide sound controls on to the shared sound stage, which two phase hooks update:
 * one with unscaled time, the other, while suspended, with no time and held as paused.
 */
#include "engine/audio/Audio.h"

#include <stdexcept>

#include "engine/audio/SoundStage.h"
#include "engine/scene/Phase.h"

namespace talvoran::Audio {
namespace {

const PhaseHook playing(Phase::Effects, [] { soundStage->Update(Time::UnscaledDelta(), soundStage->paused); });
const PhaseHook holding(Phase::Suspended, [] { soundStage->Update(0, true); });

// A null mixer is stored as it is and gives false, so a later call can try again.
bool Use(std::unique_ptr<Mixer> mixer) {
    if (!mixer) Log::Notice("No sound device: the game runs silent");
    soundStage->mixer = std::move(mixer);
    return soundStage->mixer != nullptr;
}

}  // namespace

// An output that is already open is kept and counts as success, whichever kind it is.
bool OpenDevice() { return soundStage->mixer || Use(Mixer::OpenDevice()); }

bool OpenLoopback(int sampleRate) { return soundStage->mixer || Use(Mixer::OpenLoopback(sampleRate)); }

void Render(std::span<float> stereo) {
    if (!soundStage->mixer) throw std::logic_error("No loopback output is open");
    soundStage->mixer->Render(stereo);
}

float MasterVolume() { return soundStage->masterVolume; }

void SetMasterVolume(float volume) { soundStage->masterVolume = Clamp01(volume); }

bool IsPaused() { return soundStage->paused; }

void SetPaused(bool paused) { soundStage->paused = paused; }

List<PlayingSound> Playing() {
    List<PlayingSound> sounds;
    for (const Voice& voice : soundStage->voices) {
        if (voice.source && !voice.paused)
            sounds.push_back({voice.source, voice.clip->name, voice.Volume(), voice.time});
    }
    return sounds;
}

}  // namespace talvoran::Audio
