#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/system/Paths.h"
#include "game/flight/AirplaneMotion.h"
#include "support/Menus.h"
#include "support/Pilot.h"
#include "support/Sortie.h"

namespace talvoran {
namespace {

constexpr int Rate = 44100;
constexpr int FrameSamples = Rate / 60;  ///< stereo pairs in one frame of the test's clock
constexpr int Window = 3;                ///< frames in the 50 ms over which a level is taken
constexpr int Onset = 6 * Window;        ///< frames after its start in which a sound is to stand out

float Decibels(double level) { return float(20 * std::log10(std::max(level, 1e-6))); }

/// A sound file as the asset tool writes it: 16-bit, mono or stereo.
class Clip {
public:
    explicit Clip(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        int16_t count = 0;
        std::memcpy(&count, bytes.data() + 22, 2);
        channels = count;
        const size_t start = bytes.find("data") + 8;
        power.push_back(0);
        for (size_t i = start; i + 2 * channels <= bytes.size(); i += 2 * channels) {
            double sum = 0;
            for (int channel = 0; channel < channels; ++channel) {
                int16_t sample = 0;
                std::memcpy(&sample, bytes.data() + i + 2 * channel, 2);
                sum += double(sample) * sample / (32768.0 * 32768.0) / channels;
            }
            power.push_back(power.back() + sum);
        }
    }

    /// The RMS of both channels over a stretch of the clip, which comes round again if it loops.
    double Level(double from, double length, bool loops) const {
        const auto frames = double(power.size() - 1);
        const double first = from * Rate, last = first + length * Rate;
        double sum = 0;
        for (double at = first; at < last;) {
            const double lap = loops ? std::floor(at / frames) * frames : 0;
            const double end = std::min(last, lap + frames);
            if (at - lap >= frames) break;
            sum += Sum(at - lap, end - lap);
            at = end;
        }
        return std::sqrt(sum / (length * Rate));
    }

    double Seconds() const { return double(power.size() - 1) / Rate; }

    int channels = 1;

private:
    double Sum(double from, double to) const {
        const auto at = [&](double frame) { return power[std::min(size_t(frame), power.size() - 1)]; };
        return at(to) - at(from);
    }

    std::vector<double> power;  ///< running sum of the squares, one a frame
};

/// One sound in one frame, and how loud it will be in the window of output that follows.
struct Heard {
    int voice;
    const AudioSource* source;
    std::string object, clip;
    float time, pitch;
    bool spatial, loops;
    double level;  ///< RMS of both channels, after the volumes and distance
};

/// How one sound stood in the mix at one moment. Levels are dB of full scale.
struct Standing {
    std::string kind;   ///< the object and the clip
    double seconds;     ///< when it started
    float own, rival;   ///< it, and the loudest other sound
    float mix, before;  ///< the output then, and just before it started
    std::string rivalClip;
    bool spatial;

    float Margin() const { return own - rival; }
    float Rise() const { return mix - before; }
};

/// Hears the game through the loopback output, and keeps the mix and what was playing in each frame.
class RenderMissionSound : public Sortie {
protected:
    RenderMissionSound() {
        beforeEachFrame = [this] { Listen(); };
    }

    /// Takes a frame's worth of the output, and what is sounding in it.
    void Listen() {
        const size_t end = mix.size();
        mix.resize(end + 2 * FrameSamples);
        Audio::Render(std::span(mix).subspan(end));

        const Ref<AudioListener> ears = FindComponent<AudioListener>();
        std::vector<Heard> now;
        for (const Audio::PlayingSound& sound : Audio::Playing()) {
            const AudioSource& source = *sound.source;
            const bool loops = source.loop && source.clip && source.clip->name == sound.clip;
            // The output puts a mono clip in the middle at 0.596 of its level on each side, and one at the side at
            // the full level on that side alone: spatial sources, which lie between, are taken as in the middle.
            // Their volume falls as the output has it, by minDistance over a distance held within min and max.
            const Clip& clip = Load(sound.clip);
            double gain = sound.volume * Audio::MasterVolume() * (clip.channels == 1 ? 0.596 : 1);
            if (source.spatial && ears) {
                const float distance = Distance(source.Owner().Position(), ears->Owner().Position());
                gain *= source.minDistance / std::clamp(distance, source.minDistance, source.maxDistance);
            }
            const double level = gain * clip.Level(sound.time, Window * frameTime * source.pitch, loops);
            now.push_back({Identify(sound, loops, now), &source, source.Owner().name, sound.clip, sound.time,
                           source.pitch, source.spatial, loops, level});
        }
        heard.push_back(std::move(now));
    }

    /// The voice of the last frame whose clock has moved on to this one's, or a new one.
    int Identify(const Audio::PlayingSound& sound, bool loops, const std::vector<Heard>& found) {
        const float step = float(frameTime) * sound.source->pitch, length = Load(sound.clip).Seconds();
        static const std::vector<Heard> none;
        for (const Heard& last : heard.empty() ? none : heard.back()) {
            if (last.source != sound.source.Get() || last.clip != sound.clip) continue;
            if (std::ranges::any_of(found, [&](const Heard& other) { return other.voice == last.voice; })) continue;
            const float next = last.time + step;
            // A sound asked for while a scene loads stays at the start of its clip for a frame more.
            const bool waits = last.time == 0 && sound.time == 0;
            if (!waits && std::abs(next - sound.time) > 2e-3f &&
                !(loops && std::abs(next - length - sound.time) < 2e-3f))
                continue;
            if (waits) starts[size_t(last.voice)] = heard.size();
            return last.voice;
        }
        // Only a sound heard from the start of its clip has started: others come back from a pause.
        starts.push_back(sound.time == 0 ? heard.size() : NotStarted);
        return int(starts.size() - 1);
    }

    /// Where each sound stood in the mix: a short one at its clearest moment, where it stood out most from the
    /// loudest other sound, within the first frames after it started; a loop at its median moment over all the time
    /// that it played. Sounds of one clip that start together at one pitch are heard as one.
    std::vector<Standing> Standings() const {
        std::vector<Standing> standings;
        for (size_t voice = 0; voice < starts.size(); ++voice) {
            const size_t start = starts[voice];
            if (start == NotStarted) continue;
            std::vector<Standing> moments;
            bool loops = false;
            for (size_t frame = start; frame < heard.size(); frame += Window) {
                const auto self = std::ranges::find(heard[frame], int(voice), &Heard::voice);
                if (self == heard[frame].end() || (!self->loops && frame >= start + Onset)) break;
                loops = self->loops;
                Standing moment{.kind = self->object + ": " + self->clip.substr(std::strlen("sound/")),
                                .seconds = double(start) * frameTime,
                                .mix = Decibels(MixLevel(frame)),
                                .before = Decibels(start >= Window ? MixLevel(start - Window) : 0),
                                .spatial = self->spatial};
                double own = 0, rival = 0;
                for (const Heard& other : heard[frame]) {
                    if (other.voice == self->voice || (!self->spatial && !other.spatial && other.clip == self->clip &&
                                                       other.time == self->time && other.pitch == self->pitch))
                        own += other.level;
                    else if (other.level > rival)
                        rival = other.level, moment.rivalClip = other.clip;
                }
                moment.own = Decibels(own), moment.rival = Decibels(rival);
                moments.push_back(moment);
            }
            if (moments.empty()) continue;
            std::ranges::sort(moments, {}, &Standing::Margin);
            standings.push_back(loops ? moments[moments.size() / 2] : moments.back());
        }
        return standings;
    }

    /// RMS of both channels of the output, over the window from the start of a frame.
    double MixLevel(size_t frame) const {
        const size_t first = frame * 2 * FrameSamples, last = std::min(mix.size(), first + 2 * Window * FrameSamples);
        double sum = 0;
        for (size_t i = first; i < last; ++i) sum += double(mix[i]) * mix[i];
        return last > first ? std::sqrt(sum / double(last - first)) : 0;
    }

    const Clip& Load(const std::string& name) {
        auto found = clips.find(name);
        if (found == clips.end()) found = clips.emplace(name, Clip(Paths::Content(name))).first;
        return found->second;
    }

    /// 16-bit stereo, next to the test program.
    std::string WriteMix(const std::string& name) const {
        const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "sound";
        std::filesystem::create_directories(folder);
        std::string path = folder / name;
        std::string wave;
        const auto put = [&](uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) wave += char(value >> 8 * i);
        };
        const auto size = uint32_t(mix.size() * 2);
        wave += "RIFF", put(36 + size, 4), wave += "WAVEfmt ", put(16, 4), put(1, 2), put(2, 2);
        put(Rate, 4), put(4 * Rate, 4), put(4, 2), put(16, 2), wave += "data", put(size, 4);
        for (const float sample : mix) put(uint16_t(int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * 32767))), 2);
        std::ofstream(path, std::ios::binary) << wave;
        return path;
    }

    static constexpr size_t NotStarted = SIZE_MAX;
    std::vector<float> mix;
    std::vector<std::vector<Heard>> heard;  ///< frame by frame
    std::vector<size_t> starts;             ///< the frame in which each voice started
    std::map<std::string, Clip> clips;
};

TEST_F(RenderMissionSound, FromTheTitleToVictoryNothingClipsAndEverySoundIsHeard) {
    ASSERT_TRUE(Audio::OpenLoopback(Rate));
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    ChooseCampaign(*this, "The Halcyon Isles");
    ChooseMission(*this, "First Strike");
    SkipBriefing(*this);
    ChooseAircraft(*this, "Kestrel");
    TakeOff(*this);
    Run(1s);
    {
        Pilot pilot(*this);
        const Callback fly = std::exchange(beforeEachFrame, [&] {
            Listen();
            fly();
        });
        // The gun first, which brings the helicopters' guns to bear on the aircraft.
        pilot.onlyWeapon = Pilot::Cannon;
        Run(3s);
        Tap("Boost");
        // Until their bullets ring on it: whether one strikes in a given stretch is the luck of the fight.
        ASSERT_TRUE(RunUntil([] { return AirplaneMotion::instance->LifeNormalized() < 1; }, 90s));
        pilot.onlyWeapon.reset();
        ASSERT_TRUE(RunUntil(IsOver, 150s));
    }
    ASSERT_TRUE(Result().success);
    beforeEachFrame = [this] { Listen(); };
    const auto victory = [] {
        return std::ranges::any_of(Audio::Playing(),
                                   [](const auto& sound) { return sound.clip == "sound/music/victory.wav"; });
    };
    ASSERT_TRUE(RunUntil(victory, 20s));
    Run(4s);
    const std::string file = WriteMix("FirstStrike.wav");

    // The output's limiter holds it at full scale, so a sum that would clip shows as a peak at the rail.
    const float peak = std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); });
    EXPECT_LT(std::abs(peak), 0.99f);
    std::printf("%s: %.0f s, peak %.3f (%.1f dB)\n", file.c_str(), double(heard.size()) * frameTime, std::abs(peak),
                Decibels(std::abs(peak)));

    // A sound is audible if it is no more than 10 dB below the loudest other sound, each taken as its clip's level
    // over 50 ms times its volumes and distance: a short sound at its clearest moment within 0.3 s of its start, a
    // loop at its median moment. Each kind, a clip played by an object, is judged by its median start, since any
    // start may come with a louder blast. What the game says is playing must also reach the output: at that moment
    // the mix is at least as loud as the sound, less 2 dB.
    std::map<std::string, std::vector<Standing>> kinds;
    for (const Standing& standing : Standings()) {
        kinds[standing.kind].push_back(standing);
        EXPECT_GT(standing.mix, standing.own - 2) << standing.kind << " at " << standing.seconds << " s";
    }
    const auto median = [](std::vector<Standing> all, auto field) {
        std::ranges::sort(all, {}, field);
        return all[all.size() / 2];
    };
    std::printf("%-36s %5s %6s %6s %7s %6s\n", "sound (medians, dB)", "count", "own", "rival", "margin", "rise");
    for (const auto& [kind, all] : kinds) {
        const Standing typical = median(all, &Standing::Margin);
        const float rise = median(all, &Standing::Rise).Rise();
        std::printf("%-36s %5zu %6.1f %6.1f %7.1f %6s\n", kind.c_str(), all.size(), median(all, &Standing::own).own,
                    median(all, &Standing::rival).rival, typical.Margin(),
                    rise < 60 ? fmt::format("{:.1f}", rise).c_str() : "-");
        if (!typical.spatial) {
            EXPECT_GE(typical.Margin(), -10) << kind << " under " << typical.rivalClip << " at " << typical.seconds;
        }
    }
    // The mission's sounds, and those of the screens before and after it.
    for (const char* clip : {"flight/engine", "flight/boost", "weapons/cannon", "weapons/missile", "alerts/lock",
                             "alerts/missile", "flight/ricochet", "explosions/near", "explosions/far", "alerts/radio",
                             "ui/click", "music/title", "music/hangar", "music/flight1", "music/victory"}) {
        EXPECT_TRUE(std::ranges::any_of(kinds, [&](const auto& kind) {
            return kind.first.ends_with(std::string(clip) + ".wav");
        })) << clip;
    }
}

}  // namespace
}  // namespace talvoran
