#pragma once

// Private to the audio module: the game mixes its own sounds and hands the sum to the machine's audio output.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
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
    /// A file decoded whole, shared by every channel that plays it.
    struct Sound;
    /// A long sound, such as a tune, read from its file a stretch at a time while it is heard.
    struct Stream;
    /// What one channel plays, and how far it has got.
    struct Voice;

    explicit Mixer(int sampleRate);
    /// Gives a stream the stretches that it has room for, read on from the file.
    void Refill(Channel channel);
    /// Adds every playing channel into the next stretch of output; called with the lock held.
    void Mix(std::span<float> stereo);
    static void Feed(void* mixer, std::uint8_t* bytes, int length);

    int sampleRate;            ///< of the output
    std::uint32_t device = 0;  ///< none for a loopback
    /// Held by the output's own thread while it mixes, and by the game's while it changes what is heard.
    std::mutex lock;
    std::map<std::filesystem::path, std::unique_ptr<const Sound>> sounds;  ///< decoded on first use
    std::map<Channel, std::unique_ptr<Voice>> voices;
    Channel lastChannel = 0;
    Triple listener{}, forward{0, 0, 1}, up{0, 1, 0};
    float volume = 1;
    float limiterGain = 1;
};

}  // namespace talvoran
