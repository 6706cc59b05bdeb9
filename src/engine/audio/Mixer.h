#pragma once

// Private to the audio module: it brings in OpenAL.

#include <AL/alc.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

namespace talvoran {

/// An open sound output. It knows nothing of scenes or clocks: it only makes audible what sources are playing.
class Mixer {
public:
    using Triple = std::array<float, 3>;  ///< in the game's axes
    using Channel = unsigned;             ///< one sound being heard; 0 is none

    struct Settings {
        float volume, pitch;
        bool loop, paused, spatial;
        Triple position;
        float minDistance, maxDistance;
    };

    /// Each gives nothing when the output cannot be opened.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

    Mixer(ALCdevice* device, ALCcontext* context);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// None when the file cannot be decoded or every channel is taken. It is heard from its first `Apply`.
    Channel Start(const std::filesystem::path& file, float startSeconds);
    void Apply(Channel channel, const Settings& settings);
    /// Ends its looping.
    void LetEnd(Channel channel);
    bool IsSounding(Channel channel);
    void Release(Channel channel);

    void SetListener(const Triple& position, const Triple& forward, const Triple& up);
    void SetVolume(float volume);
    /// Loopback only: mixes the next stretch, left and right interleaved.
    void Render(std::span<float> stereo);

private:
    /// A long sound, such as a tune, read from its file a stretch at a time while it is heard.
    struct Stream;

    static std::unique_ptr<Mixer> Open(ALCdevice* device, std::span<const int> format);
    /// Gives the channel the stretches that it has finished with, read on from the file.
    void Refill(Channel channel);

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::filesystem::path, unsigned> buffers;  ///< decoded on first use
    std::map<Channel, std::unique_ptr<Stream>> streams;
};

}  // namespace talvoran
