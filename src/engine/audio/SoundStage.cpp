#include "engine/audio/SoundStage.h"

#include <algorithm>
#include <map>

namespace talvoran {
namespace {

Mixer::Triple ToTriple(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

}  // namespace

SoundStage::~SoundStage() {
    StopIf([](const Voice&) { return true; });
    for (const Mixer::Channel channel : ringingOut) mixer->Release(channel);
}

void SoundStage::StopIf(const std::function<bool(const Voice&)>& test) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!test(voice)) return false;
        if (voice.channel) mixer->Release(voice.channel);
        return true;
    });
}

void SoundStage::Update(float seconds, bool held) {
    StopIf([](const Voice& voice) { return !voice.source; });
    if (!held) Advance(seconds);
    SoftenUnisons();
    if (mixer) MakeHeard(held);
    for (Voice& voice : voices) voice.begun = true;
}

void SoundStage::Advance(float seconds) {
    for (Voice& voice : voices) {
        if (voice.begun && !voice.paused) voice.time += seconds * std::max(voice.source->pitch, 0.0f);
        if (voice.Loops()) voice.time = voice.clip->length > 0 ? std::fmod(voice.time, voice.clip->length) : 0;
    }
    std::erase_if(voices, [this](const Voice& voice) {
        if (voice.Loops() || voice.time < voice.clip->length) return false;
        if (voice.channel) {
            mixer->LetEnd(voice.channel);
            ringingOut.push_back(voice.channel);
        }
        return true;
    });
}

// Whatever asks for a sound in a frame is heard from the end of that frame, so the same clip asked for twice at one
// pitch starts on the same sample, and the two add up to one sound at twice the amplitude: a missile's blast and its
// target's, say, would double one explosion until it clipped. Together they are heard as loud as the loudest of them.
void SoundStage::SoftenUnisons() {
    struct Unison {
        float sum = 0, loudest = 0;
    };
    const auto joins = [](const Voice& voice) { return !voice.begun && !voice.paused && !voice.source->spatial; };
    const auto key = [](const Voice& voice) { return std::pair(voice.clip.get(), voice.source->pitch); };
    std::map<std::pair<const AudioClip*, float>, Unison> unisons;
    for (const Voice& voice : voices) {
        if (!joins(voice)) continue;
        Unison& unison = unisons[key(voice)];
        unison.sum += voice.Volume();
        unison.loudest = std::max(unison.loudest, voice.Volume());
    }
    for (Voice& voice : voices) {
        if (!joins(voice)) continue;
        const Unison& unison = unisons[key(voice)];
        if (unison.sum > unison.loudest) voice.volumeScale *= unison.loudest / unison.sum;
    }
}

void SoundStage::MakeHeard(bool held) {
    std::erase_if(ringingOut, [this](Mixer::Channel channel) {
        if (mixer->IsSounding(channel)) return false;
        mixer->Release(channel);
        return true;
    });
    mixer->SetVolume(masterVolume);
    if (std::ranges::any_of(voices, [](const Voice& voice) { return voice.source->spatial; })) PlaceListener();

    for (Voice& voice : voices) {
        // A loop that found every channel taken tries again; a short sound is simply missed.
        if (!voice.channel && (!voice.begun || voice.Loops()))
            voice.channel = mixer->Start(voice.clip->file, voice.time);
        if (!voice.channel) continue;
        const AudioSource& source = *voice.source;
        mixer->Apply(voice.channel, {.volume = voice.Volume(),
                                     .pitch = source.pitch,
                                     .loop = voice.Loops(),
                                     .paused = held || voice.paused,
                                     .spatial = source.spatial,
                                     .position = ToTriple(source.Owner().Position()),
                                     .minDistance = source.minDistance,
                                     .maxDistance = source.maxDistance});
    }
}

void SoundStage::PlaceListener() {
    if (listeners.empty() && !(mainCamera && mainCamera->IsActive())) mainCamera = Object::FindWithTag("MainCamera");
    const Ref<Object> ears = listeners.empty() ? mainCamera : Ref(listeners.back()->Owner());
    if (ears) mixer->SetListener(ToTriple(ears->Position()), ToTriple(ears->Forward()), ToTriple(ears->Up()));
}

}  // namespace talvoran
