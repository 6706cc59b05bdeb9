#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <sndfile.hh>
#include <vector>

#include "engine/system/Log.h"

namespace talvoran {
namespace {

/// Sounds heard at once: a fight at its loudest has some thirty.
constexpr size_t maxChannels = 64;
/// A sound that would take more than this, decoded at 16 bits a sample, is read from its file while it is heard: a
/// tune of a minute would otherwise hold 10 MiB for as long as the game runs.
constexpr sf_count_t streamedFromBytes = 1 << 20;
/// Each of a stream's stretches, and how many are queued: two seconds ahead, through a slow load.
constexpr double stretchSeconds = 0.5;
constexpr size_t stretches = 4;
/// Output frames over which a channel's new volume and side are reached, so that a change does not click.
constexpr int rampFrames = 256;
/// How quickly the limiter lets the level back up after a peak.
constexpr double limiterReleaseSeconds = 0.05;
/// A mono sound in the middle is heard at this on each side, and at full level on one side alone: 4.5 dB down, between
/// keeping its power and keeping its amplitude, the balance that the game's sounds were set for.
constexpr float panExponent = 0.75f;

float Dot(const Mixer::Triple& a, const Mixer::Triple& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

/// The game's axes are left-handed, so this is the listener's right for its forward and up.
Mixer::Triple RightOf(const Mixer::Triple& forward, const Mixer::Triple& up) {
    const Mixer::Triple right{up[1] * forward[2] - up[2] * forward[1], up[2] * forward[0] - up[0] * forward[2],
                              up[0] * forward[1] - up[1] * forward[0]};
    const float length = std::sqrt(Dot(right, right));
    if (length == 0) return {};
    return {right[0] / length, right[1] / length, right[2] / length};
}

/// Runs `open` with the terminal's error stream closed: on a machine without a sound card the sound libraries print a
/// dozen lines of their own while they look for one, and the game says in one line what it found.
template <typename Open>
void Quietly(const Open& open) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool quiet = saved >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    open();
    std::fflush(stderr);
    if (quiet) dup2(saved, STDERR_FILENO);
    for (const int descriptor : {saved, nowhere})
        if (descriptor >= 0) close(descriptor);
}

}  // namespace

struct Mixer::Sound {
    /// Sixteen bits a sample, as the files hold them: decoded to floats, a tune would take twice the memory.
    std::vector<short> samples;
    int channels, rate;
};

struct Mixer::Stream {
    SndfileHandle file;
    bool loop = false;  ///< the game's thread alone reads and sets it
    /// Filled by the game's thread and emptied by the output's, under the mixer's lock.
    std::deque<std::vector<short>> queued;

    /// The next stretch, from the beginning again at the end of a loop; empty when nothing is left.
    std::vector<short> Read() {
        const auto frames = static_cast<sf_count_t>(stretchSeconds * file.samplerate());
        std::vector<short> samples(static_cast<size_t>(frames * file.channels()));
        sf_count_t got = 0;
        for (bool rewound = false; got < frames;) {
            const sf_count_t read = file.readf(samples.data() + got * file.channels(), frames - got);
            got += read;
            if (read > 0) {
                rewound = false;
            } else if (loop && !rewound) {
                file.seek(0, SEEK_SET);
                rewound = true;
            } else {
                break;
            }
        }
        samples.resize(static_cast<size_t>(got * file.channels()));
        return samples;
    }
};

struct Mixer::Voice {
    enum class State { Waiting, Playing, Paused, Stopped };

    const Sound* sound = nullptr;  ///< or else `stream`
    std::unique_ptr<Stream> stream;
    int channels = 1, rate = 0;
    State state = State::Waiting;
    double at = 0;  ///< frames into the sound, or into the stream's first stretch
    Settings settings{};
    std::array<float, 2> gains{};  ///< as last heard, left and right
    bool heard = false;

    /// The frame so many on from the start of the sound or of the queued stretches, round the loop if the sound
    /// loops; false past the end of what there is.
    bool Frame(size_t index, float& left, float& right) const {
        const short* samples = nullptr;
        if (sound) {
            const size_t frames = sound->samples.size() / static_cast<size_t>(channels);
            if (index >= frames && settings.loop && frames > 0) index %= frames;
            if (index < frames) samples = sound->samples.data();
        } else {
            for (const std::vector<short>& stretch : stream->queued) {
                const size_t frames = stretch.size() / static_cast<size_t>(channels);
                if (index < frames) {
                    samples = stretch.data();
                    break;
                }
                index -= frames;
            }
        }
        if (!samples) return false;
        left = static_cast<float>(samples[index * static_cast<size_t>(channels)]) / 32768;
        right = channels == 2 ? static_cast<float>(samples[index * 2 + 1]) / 32768 : left;
        return true;
    }

    /// Moves on to the next output frame; false once the sound has ended or a stream has run dry.
    bool Advance(double step) {
        at += step;
        if (sound) {
            const auto frames = static_cast<double>(sound->samples.size() / static_cast<size_t>(channels));
            if (at < frames) return true;
            if (!settings.loop || frames == 0) return false;
            at = std::fmod(at, frames);
            return true;
        }
        while (!stream->queued.empty()) {
            const auto frames = static_cast<double>(stream->queued.front().size() / static_cast<size_t>(channels));
            if (at < frames) return true;
            at -= frames;
            stream->queued.pop_front();
        }
        return false;
    }

    /// Adds its next stretch into `stereo` at these gains, reached from the last ones over the first frames, and
    /// played `step` of its own frames an output frame; false once it has ended or run dry.
    bool MixInto(std::span<float> stereo, const std::array<float, 2>& target, double step) {
        if (!heard) gains = target, heard = true;
        // A stereo sound placed in the world is heard from one point.
        const bool downmix = settings.spatial && channels == 2;
        bool sounding = true;
        for (size_t frame = 0; frame < stereo.size() / 2 && sounding; ++frame) {
            // Between the two source frames on either side, in proportion.
            const auto index = static_cast<size_t>(at);
            const auto within = static_cast<float>(at - static_cast<double>(index));
            float left = 0, right = 0, nextLeft = 0, nextRight = 0;
            if (!Frame(index, left, right)) {
                sounding = false;
                break;
            }
            if (!Frame(index + 1, nextLeft, nextRight)) nextLeft = left, nextRight = right;
            left += (nextLeft - left) * within;
            right += (nextRight - right) * within;
            if (downmix) left = right = (left + right) / 2;
            const float ramp = std::min(1.0f, static_cast<float>(frame + 1) / rampFrames);
            stereo[2 * frame] += left * (gains[0] + (target[0] - gains[0]) * ramp);
            stereo[2 * frame + 1] += right * (gains[1] + (target[1] - gains[1]) * ramp);
            sounding = Advance(step);
        }
        gains = target;
        return sounding;
    }
};

Mixer::Mixer(int sampleRate) : sampleRate(sampleRate) {}

Mixer::~Mixer() {
    // Stops the output's thread before what it mixes goes.
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    std::unique_ptr<Mixer> mixer(new Mixer(48000));
    Quietly([&] {
        // Only a real output is taken: the audio library's stand-ins, which hear nothing, must be asked for by name.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec wanted{}, got{};
        wanted.freq = mixer->sampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = 1024;  // 21 ms a stretch
        wanted.callback = Feed;
        wanted.userdata = mixer.get();
        // The library converts to 16 bits itself where the output takes no floats.
        mixer->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (mixer->device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        mixer->sampleRate = got.freq;
        SDL_PauseAudioDevice(mixer->device, 0);
    });
    if (mixer->device == 0) return nullptr;
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    if (sampleRate <= 0) return nullptr;
    return std::unique_ptr<Mixer>(new Mixer(sampleRate));
}

Mixer::Channel Mixer::Start(const std::filesystem::path& file, float startSeconds) {
    if (voices.size() >= maxChannels) return 0;
    auto voice = std::make_unique<Voice>();
    if (!sounds.contains(file)) {
        SndfileHandle sound(file.c_str());
        if (!sound.error() && sound.channels() >= 1 && sound.channels() <= 2 && sound.samplerate() > 0 &&
            sound.frames() * sound.channels() * 2 > streamedFromBytes) {
            voice->stream = std::make_unique<Stream>(Stream{.file = sound});
            voice->channels = sound.channels();
            voice->rate = sound.samplerate();
            voice->stream->file.seek(
                std::clamp(static_cast<sf_count_t>(startSeconds * sound.samplerate()), sf_count_t{0}, sound.frames()),
                SEEK_SET);
            for (size_t i = 0; i < stretches; ++i) {
                std::vector<short> stretch = voice->stream->Read();
                if (stretch.empty()) break;
                voice->stream->queued.push_back(std::move(stretch));
            }
        }
    }
    if (!voice->stream) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew) {
            SndfileHandle sound(file.c_str());
            if (sound.error() || sound.channels() < 1 || sound.channels() > 2 || sound.samplerate() <= 0) {
                Log::Error("Cannot play {}: not a mono or stereo sound", file.string());
            } else {
                auto decoded = std::make_unique<Sound>(Sound{.channels = sound.channels(), .rate = sound.samplerate()});
                decoded->samples.resize(static_cast<size_t>(sound.frames() * sound.channels()));
                decoded->samples.resize(
                    static_cast<size_t>(sound.readf(decoded->samples.data(), sound.frames()) * sound.channels()));
                entry->second = std::move(decoded);
            }
        }
        if (!entry->second) return 0;
        voice->sound = entry->second.get();
        voice->channels = voice->sound->channels;
        voice->rate = voice->sound->rate;
        const auto frames = static_cast<double>(voice->sound->samples.size() / static_cast<size_t>(voice->channels));
        voice->at = std::clamp(static_cast<double>(startSeconds) * voice->rate, 0.0, frames);
    }
    const std::lock_guard held(lock);
    if (++lastChannel == 0) ++lastChannel;
    voices[lastChannel] = std::move(voice);
    return lastChannel;
}

void Mixer::Apply(Channel channel, const Settings& settings) {
    const auto found = voices.find(channel);
    if (found == voices.end()) return;
    Voice& voice = *found->second;
    // A stream loops by reading its file from the beginning again.
    if (voice.stream) voice.stream->loop = settings.loop;
    Refill(channel);
    const std::lock_guard held(lock);
    voice.settings = settings;
    if (settings.paused && voice.state == Voice::State::Playing) voice.state = Voice::State::Paused;
    if (!settings.paused && (voice.state == Voice::State::Paused || voice.state == Voice::State::Waiting))
        voice.state = Voice::State::Playing;
}

void Mixer::LetEnd(Channel channel) {
    const auto found = voices.find(channel);
    if (found == voices.end()) return;
    if (found->second->stream) found->second->stream->loop = false;
    const std::lock_guard held(lock);
    found->second->settings.loop = false;
}

bool Mixer::IsSounding(Channel channel) {
    Refill(channel);
    const std::lock_guard held(lock);
    const auto found = voices.find(channel);
    return found != voices.end() && found->second->state == Voice::State::Playing;
}

void Mixer::Release(Channel channel) {
    std::unique_ptr<Voice> gone;
    const std::lock_guard held(lock);
    const auto found = voices.find(channel);
    if (found == voices.end()) return;
    gone = std::move(found->second);
    voices.erase(found);
}

void Mixer::Refill(Channel channel) {
    const auto found = voices.find(channel);
    if (found == voices.end() || !found->second->stream) return;
    Voice& voice = *found->second;
    Stream& stream = *voice.stream;
    size_t room = 0;
    {
        const std::lock_guard held(lock);
        room = stretches - std::min(stretches, stream.queued.size());
    }
    // The file is read with the lock let go, so that the output never waits on the disk.
    std::vector<std::vector<short>> read;
    for (; room > 0; --room) {
        std::vector<short> stretch = stream.Read();
        if (stretch.empty()) break;
        read.push_back(std::move(stretch));
    }
    const std::lock_guard held(lock);
    for (std::vector<short>& stretch : read) stream.queued.push_back(std::move(stretch));
    // A stream that ran dry in a long frame, a load say, goes on where it stopped.
    if (!stream.queued.empty() && voice.state == Voice::State::Stopped) voice.state = Voice::State::Playing;
}

void Mixer::SetListener(const Triple& position, const Triple& forward, const Triple& up) {
    const std::lock_guard held(lock);
    listener = position;
    this->forward = forward;
    this->up = up;
}

void Mixer::SetVolume(float volume) {
    const std::lock_guard held(lock);
    this->volume = volume;
}

void Mixer::Render(std::span<float> stereo) {
    const std::lock_guard held(lock);
    Mix(stereo);
}

void Mixer::Feed(void* mixer, std::uint8_t* bytes, int length) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::lock_guard held(self.lock);
    self.Mix({reinterpret_cast<float*>(bytes), static_cast<size_t>(length) / sizeof(float)});
}

void Mixer::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const Triple right = RightOf(forward, up);
    for (auto& [channel, voice] : voices) {
        if (voice->state != Voice::State::Playing) continue;
        const Settings& settings = voice->settings;

        // Where it is heard from: a spatial sound fades as the inverse of its distance, held within the source's near
        // and far distances, and lies to the side that it is on in the listener's axes. Stereo files not placed in
        // the world are heard as they are.
        const float level = volume * std::clamp(settings.volume, 0.0f, 1.0f);
        std::array<float, 2> gains{level, level};
        if (settings.spatial || voice->channels == 1) {
            float distanceGain = 1, side = 0;
            if (settings.spatial) {
                const Triple offset{settings.position[0] - listener[0], settings.position[1] - listener[1],
                                    settings.position[2] - listener[2]};
                const float distance = std::sqrt(Dot(offset, offset));
                if (settings.minDistance > 0)
                    distanceGain =
                        settings.minDistance / std::max(settings.minDistance, std::min(distance, settings.maxDistance));
                if (distance > 0) side = std::clamp(Dot(offset, right) / distance, -1.0f, 1.0f);
            }
            const float toRight = (1 + side) / 2;
            gains[0] *= distanceGain * std::pow(1 - toRight, panExponent);
            gains[1] *= distanceGain * std::pow(toRight, panExponent);
        }
        const double step =
            std::max(settings.pitch, 0.0f) * static_cast<double>(voice->rate) / static_cast<double>(sampleRate);
        if (!voice->MixInto(stereo, gains, step)) voice->state = Voice::State::Stopped;
    }

    // The limiter: a sum that would pass full scale, a salvo of explosions say, is turned down at once to just within
    // it, and let back up over a twentieth of a second, so that it is heard louder rather than clipped.
    const auto release = static_cast<float>(1 - std::exp(-1 / (limiterReleaseSeconds * sampleRate)));
    for (size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        float& left = stereo[2 * frame];
        float& right = stereo[2 * frame + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        const float allowed = peak > 1 ? 1 / peak : 1;
        limiterGain = std::min(limiterGain + (1 - limiterGain) * release, allowed);
        left = std::clamp(left * limiterGain, -1.0f, 1.0f);
        right = std::clamp(right * limiterGain, -1.0f, 1.0f);
    }
}

}  // namespace talvoran
