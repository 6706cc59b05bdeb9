#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sndfile.hh>
#include <vector>

#include "engine/system/Log.h"

namespace talvoran {
namespace {

/// OpenAL is right-handed.
Mixer::Triple Mirrored(const Mixer::Triple& vector) { return {vector[0], vector[1], -vector[2]}; }

ALuint Decode(const std::filesystem::path& file) {
    SndfileHandle sound(file.c_str());
    if (sound.error() || sound.channels() > 2) {
        Log::Error("Cannot play {}: not a mono or stereo sound", file.string());
        return 0;
    }
    // Sixteen bits a sample, as the files hold them: a tune decoded to floats would take twice the memory, both here
    // and in the copy that the output keeps.
    std::vector<short> samples(sound.frames() * sound.channels());
    samples.resize(sound.readf(samples.data(), sound.frames()) * sound.channels());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), sound.samplerate());
    return buffer;
}

/// A sound that would take more than this, decoded at 16 bits a sample, is read from its file while it is heard: a
/// tune of a minute would otherwise hold 10 MiB for as long as the game runs.
constexpr sf_count_t streamedFromBytes = 1 << 20;
/// Each of a stream's stretches, and how many are queued: two seconds ahead, through a slow load.
constexpr double stretchSeconds = 0.5;
constexpr int stretches = 4;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// Opens the default device with the terminal's error stream closed: on a machine without a sound card the sound
/// libraries print a dozen lines of their own while they look for one, and the game says in one line what it found.
ALCdevice* OpenDefaultDeviceQuietly() {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool quiet = saved >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    std::fflush(stderr);
    if (quiet) dup2(saved, STDERR_FILENO);
    for (const int descriptor : {saved, nowhere})
        if (descriptor >= 0) close(descriptor);
    return device;
}

}  // namespace

struct Mixer::Stream {
    SndfileHandle file;
    std::array<ALuint, stretches> buffers{};
    bool loop = false;

    /// The next stretch into `buffer`, from the beginning again at the end of a loop; false when nothing is left.
    bool Fill(ALuint buffer) {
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
        if (got == 0) return false;
        alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(got * file.channels() * sizeof(short)), file.samplerate());
        return true;
    }
};

std::unique_ptr<Mixer> Mixer::OpenDevice() { return Open(OpenDefaultDeviceQuietly(), {}); }

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    const int format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, std::span<const int> format) {
    if (!device) return nullptr;
    std::vector<ALCint> attributes(format.begin(), format.end());
    // The limiter keeps a salvo of explosions from clipping. The game sends no sound through effects such as echoes,
    // and each of the 256 voices that the library sets up at once would otherwise keep room for two such sends: some
    // 0.8 MiB held for nothing.
    for (const ALCint word : {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0})
        attributes.push_back(word);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Mixer>(device, context);
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}

Mixer::~Mixer() {
    while (!streams.empty()) Release(streams.begin()->first);
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

Mixer::Channel Mixer::Start(const std::filesystem::path& file, float startSeconds) {
    if (!buffers.contains(file)) {
        SndfileHandle sound(file.c_str());
        if (!sound.error() && sound.channels() <= 2 && sound.frames() * sound.channels() * 2 > streamedFromBytes) {
            ALuint source = 0;
            alGenSources(1, &source);
            if (source == 0) return 0;
            auto stream = std::make_unique<Stream>(Stream{sound});
            alGenBuffers(stretches, stream->buffers.data());
            stream->file.seek(
                std::clamp(static_cast<sf_count_t>(startSeconds * sound.samplerate()), sf_count_t{0}, sound.frames()),
                SEEK_SET);
            for (const ALuint buffer : stream->buffers)
                if (stream->Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
            streams[source] = std::move(stream);
            return source;
        }
    }
    const auto [entry, isNew] = buffers.try_emplace(file);
    if (isNew) entry->second = Decode(file);
    ALuint source = 0;
    if (entry->second != 0) alGenSources(1, &source);
    if (source == 0) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(entry->second));
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
    return source;
}

void Mixer::Apply(Channel channel, const Settings& settings) {
    alSourcef(channel, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
    alSourcef(channel, AL_PITCH, std::max(settings.pitch, 0.0f));
    const auto stream = streams.find(channel);
    // A stream loops by reading its file from the beginning again.
    if (stream != streams.end()) stream->second->loop = settings.loop;
    alSourcei(channel, AL_LOOPING, settings.loop && stream == streams.end());
    Refill(channel);
    alSourcei(channel, AL_SOURCE_SPATIALIZE_SOFT, settings.spatial);
    if (settings.spatial) {
        alSourcefv(channel, AL_POSITION, Mirrored(settings.position).data());
        alSourcef(channel, AL_REFERENCE_DISTANCE, settings.minDistance);
        alSourcef(channel, AL_MAX_DISTANCE, settings.maxDistance);
    }
    const ALint state = StateOf(channel);
    if (settings.paused && state == AL_PLAYING) alSourcePause(channel);
    if (!settings.paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(channel);
}

void Mixer::LetEnd(Channel channel) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    if (const auto stream = streams.find(channel); stream != streams.end()) stream->second->loop = false;
}

bool Mixer::IsSounding(Channel channel) {
    Refill(channel);
    return StateOf(channel) == AL_PLAYING;
}

void Mixer::Release(Channel channel) {
    alDeleteSources(1, &channel);
    const auto stream = streams.find(channel);
    if (stream == streams.end()) return;
    alDeleteBuffers(stretches, stream->second->buffers.data());
    streams.erase(stream);
}

void Mixer::Refill(Channel channel) {
    const auto stream = streams.find(channel);
    if (stream == streams.end()) return;
    ALint finished = 0;
    alGetSourcei(channel, AL_BUFFERS_PROCESSED, &finished);
    for (; finished > 0; --finished) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(channel, 1, &buffer);
        if (stream->second->Fill(buffer)) alSourceQueueBuffers(channel, 1, &buffer);
    }
    // A stream that ran dry in a long frame, a load say, goes on where it stopped.
    ALint queued = 0;
    alGetSourcei(channel, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0 && StateOf(channel) == AL_STOPPED) alSourcePlay(channel);
}

void Mixer::SetListener(const Triple& position, const Triple& forward, const Triple& up) {
    const float orientation[] = {forward[0], forward[1], -forward[2], up[0], up[1], -up[2]};
    alListenerfv(AL_POSITION, Mirrored(position).data());
    alListenerfv(AL_ORIENTATION, orientation);
}

void Mixer::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

void Mixer::Render(std::span<float> stereo) {
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace talvoran
