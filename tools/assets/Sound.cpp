/*
 * Renders a recipe to a WAV file. MakeSound works out the length, then a Mix collects stereo
 * samples: free layers and lines of notes are each played by a Voice and added at their start
 * time. A Voice runs an oscillator or noise through a low-pass, optional drive, a high-pass and
 * its envelope. Reverberation has to follow the last added sound, because it works from a copy of
 * the finished track, and writing comes last, since it scales the whole to its peak.
 */
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <sstream>

#include "Makers.h"
#include "Noise.h"

namespace talvoran::assets {
namespace {

constexpr int Rate = 44100;
constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float LoopOverlap = 0.1f;  ///< seconds in which a held layer's end fades into its own start

using Track = std::vector<vec2>;

// Negative times count as 0, and the rest are rounded: 0.02 s is 882 samples.
size_t Samples(double seconds) { return size_t(std::lround(std::max(0.0, seconds) * Rate)); }

/// A number, or [seconds, value] points joined by straight lines.
class Curve {
public:
    Curve(const Recipe& recipe, float fallback) {
        if (!recipe.IsList()) {
            points.emplace_back(0, recipe.Number(fallback));
            return;
        }
        for (const Recipe& point : recipe.Items(1)) points.push_back(point.Vec2());
    }

    // Before the first point and after the last the end values hold. Times must not decrease, but
    // two points at the same time make a clean jump, because the strict comparison never divides
    // by their zero distance. [[0, 1], [0.5, 0]] gives 0.5 at 0.25 s.
    float operator()(float time) const {
        if (time <= points.front().x) return points.front().y;
        for (size_t i = 1; i < points.size(); ++i) {
            const vec2 a = points[i - 1], b = points[i];
            if (time < b.x) return glm::mix(a.y, b.y, (time - a.x) / (b.x - a.x));
        }
        return points.back().y;
    }

private:
    std::vector<vec2> points;
};

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
struct Filter {
    void Tune(float hertz, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the frequency stops at
        // 0.45 of it, 19845 Hz.
        gain = std::tan(Tau / 2 * glm::clamp(hertz, 5.0f, Rate * 0.45f) / Rate);
        damping = 1 / resonance;
    }

    void Feed(float input) {
        // Solves for this sample's high band with the feedback already included. `first` and
        // `second` are the filter's memory, which Tune leaves alone, so a sweep does not break the
        // signal.
        high = (input - (gain + damping) * first - second) / (1 + gain * (gain + damping));
        const float band = gain * high + first;
        low = gain * band + second;
        first = band + gain * high;
        second = low + gain * band;
    }

    float gain = 0, damping = 1, first = 0, second = 0, low = 0, high = 0;
};

// ReadWave casts a position in its list of names to this type, so both must keep the same order.
enum class Wave { Sine, Triangle, Saw, Square, Noise };

Wave ReadWave(const Recipe& recipe) {
    constexpr std::array names{"sine", "triangle", "saw", "square", "noise"};
    const auto found = std::ranges::find(names, recipe.Text());
    if (found == names.end()) recipe.Fail("unknown wave '" + recipe.Text() + "'");
    return Wave(found - names.begin());
}

/// A saw whose jump is rounded over one sample, so that high notes do not alias.
float Saw(float phase, float step) {
    // Each term acts within one step of the jump and pulls the wave towards 0 there. With a step
    // of 0.1, phase 0.05 gives -0.65 instead of -0.9.
    const float after = std::max(0.0f, 1 - phase / step), before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

/// An oscillator with its filters and envelope.
struct Voice {
    explicit Voice(const Recipe& recipe)
        : wave(ReadWave(recipe["wave"])),
          pitch(recipe["pitch"], 1),
          gain(recipe["gain"], 1),
          lowpass(recipe["lowpass"], Rate),
          highpass(recipe["highpass"], 15),
          resonance(recipe["resonance"].Number(0.7f)),
          attack(recipe["attack"].Number(0.002f)),
          decay(recipe["decay"].Number(INFINITY)),
          release(recipe["release"].Number(0.02f)),
          drive(recipe["drive"].Number(0)),
          detune(recipe["detune"].Number(0)),
          tremolo(recipe["tremolo"].Vec2(vec2(0))),
          bell(recipe["bell"].Vec2(vec2(0))) {
        // The last four keys are read by Mix::AddLayer, not here, but are allowed because a layer
        // and its voice share one recipe value.
        recipe.Allow({"wave", "pitch", "gain", "lowpass", "highpass", "resonance", "attack", "decay", "release",
                      "drive", "detune", "tremolo", "bell", "at", "length", "repeat", "every"});
    }

    /// One note held for `length` seconds, then released. `hertz` multiplies the voice's own pitch.
    Track Play(float hertz, float length, int seed) const {
        Track track(Samples(length + release));
        // Detuning plays the voice twice, once lower and once higher, leaning to opposite sides.
        const int channels = detune > 0 ? 2 : 1;
        for (int channel = 0; channel < channels; ++channel) {
            Filter low, high;
            // Cycles are summed in double: 600 s at 440 Hz make 264000 of them, where a float
            // would resolve only 1/32 of a cycle. The offset keeps the two detuned copies from
            // starting in phase.
            double cycles = channel * 0.31;
            for (size_t i = 0; i < track.size(); ++i) {
                const float time = float(i) / Rate, fading = std::exp(-time / decay);
                // The curves and the tangent are worked out once in 32 samples, about 0.7 ms, to
                // save time. The first sample must be among them, since an untuned filter has no
                // gain.
                if (i % 32 == 0) {
                    low.Tune(lowpass(time), resonance);
                    high.Tune(highpass(time), 0.7f);
                }
                const float step = hertz * pitch(time) * (channel == 0 ? 1 - detune : 1 + detune) / Rate;
                cycles += step;
                low.Feed(wave == Wave::Noise ? 2 * Hash(int(i), channel, seed) - 1 : Oscillate(cycles, step, fading));
                high.Feed(drive > 0 ? std::tanh(low.low * drive) : low.low);
                // The bounds of the last ramp are reversed, so it falls from the end of the note
                // to the end of the release. Without a decay, `fading` is exp(-0), which stays 1.
                float value =
                    high.high * gain(time) * fading * Ease(0, attack, time) * Ease(length + release, length, time);
                // Tremolo is [hertz, depth]. A depth of 0.4 swings the level between 0.6 and 1,
                // starting at the low end.
                if (tremolo.y > 0) value *= 1 - tremolo.y * (0.5f + 0.5f * std::cos(Tau * tremolo.x * time));
                track[i] += value * (channels == 1 ? vec2(1) : channel == 0 ? vec2(0.8f, 0.25f) : vec2(0.25f, 0.8f));
            }
        }
        return track;
    }

    float Oscillate(double cycles, float step, float fading) const {
        const float phase = float(glm::fract(cycles));
        switch (wave) {
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, step);
            // A saw minus itself half a cycle later is a square between -1 and 1, with both jumps
            // rounded.
            case Wave::Square: return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
            default:
                // A second sine bends the phase of the first; `bell` is its frequency ratio and
                // its depth, which dies away with the note. The ratio multiplies the running
                // cycles, not the phase, since a ratio such as 1.4 would otherwise jump at every
                // wrap. A depth of 0 leaves a plain sine.
                return std::sin(Tau * phase + bell.y * fading * std::sin(Tau * float(glm::fract(cycles * bell.x))));
        }
    }

    Wave wave;
    Curve pitch, gain, lowpass, highpass;
    float resonance, attack, decay, release, drive, detune;
    vec2 tremolo, bell;
};

/// "A4" is 440, "F#2" and "Bb3" are as a musician reads them, and "x" strikes a drum at its own pitch.
float NoteHertz(const std::string& name, const Recipe& where) {
    if (name == "x") return 1;
    // A letter's position in the string is its semitone above C, with the blanks standing for the
    // black keys. A is 9, so "A4" is 9 + 48 = 57, the reference for 440; "F#2" is 5 + 24 + 1 = 30,
    // or 92.5 Hz.
    const size_t letter = name.empty() ? std::string::npos : std::string_view("C D EF G A B").find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string::npos || name.size() != (altered ? 3u : 2u) || !std::isdigit(name.back())) {
        where.Fail("unknown note '" + name + "'");
    }
    const int semitone = int(letter) + 12 * (name.back() - '0') + (!altered ? 0 : name[1] == '#' ? 1 : -1);
    return 440 * std::exp2(float(semitone - 57) / 12);
}

/// The sound while it is put together. In a loop, whatever rings past the end comes round to the start.
class Mix {
public:
    Mix(float length, bool loops) : length(length), loops(loops), track(Samples(length)) {}

    void AddLayer(const Recipe& layer) {
        Voice voice(layer);
        const float start = layer["at"].Number(0);
        if (loops && !layer["length"]) {
            // A layer held through the loop swaps its own attack and release for the overlap. In a
            // 4 s loop it plays for 4.1 s, and the fading last 0.1 s lands on the rising first 0.1
            // s.
            voice.attack = voice.release = LoopOverlap;
            Track held = voice.Play(1, length, ++seed);
            if (voice.wave == Wave::Noise) KeepPowerThroughOverlap(held);
            Add(held, 0, vec2(1));
            return;
        }
        for (int i = 0; i < layer["repeat"].Count(1); ++i) {
            // A new seed for each play keeps repeated noise from being identical. Adding a layer
            // thus also shifts the seeds of those after it.
            Add(voice.Play(1, layer["length"].Number(length - start), ++seed),
                start + float(i) * layer["every"].Number(0), vec2(1));
        }
    }

    /// Plays a line of notes again and again through its bars.
    void AddLine(const Recipe& line, const Recipe& voices, double beat) {
        line.Allow({"voice", "notes", "step", "bars", "gain", "pan"});
        const Voice voice(voices[line["voice"].Text()]);
        const double step = beat * line["step"].Number(1);
        if (step <= 0) line.Fail("the step and the tempo must be positive");
        const float pan = line["pan"].Number(0);
        // Panning only turns the far side down: 0.5 gives (0.5, 1).
        const vec2 gain = line["gain"].Number(1) * glm::min(vec2(1 - pan, 1 + pan), 1.0f);
        std::vector<std::string> words;
        std::istringstream text(line["notes"].Text());
        for (std::string word; text >> word;) {
            if (word != "|") words.push_back(word);
        }
        if (words.empty()) line.Fail("there are no notes");
        const vec2 bars = line["bars"].Vec2(vec2(1, 1e6f));
        // Bars count from 1 and include the last, with four beats each. At 0.5 s a beat, [3, 4]
        // runs from 4 s to 8 s.
        const double start = (bars.x - 1) * 4 * beat, end = std::min<double>(length, bars.y * 4 * beat);
        // A note starts only if the middle of its step lies before the end, so rounding cannot add
        // one on the boundary.
        for (size_t i = 0; start + (double(i) + 0.5) * step < end; ++i) {
            const size_t index = i % words.size();
            // A "-" is skipped here because the note before it has already counted it in its
            // length. Such a hold does not carry over from the last word to the first.
            if (words[index] == "." || words[index] == "-") continue;
            size_t steps = 1;
            while (index + steps < words.size() && words[index + steps] == "-") ++steps;
            std::istringstream chord(words[index]);
            for (std::string note; std::getline(chord, note, '+');) {
                const float hertz = NoteHertz(note, line["notes"]);
                // The 0.08 leaves a short gap before the next note. "C4 - -" sounds for 2.92
                // steps.
                Add(voice.Play(hertz, float(step * (double(steps) - 0.08)), ++seed), start + double(i) * step, gain);
            }
        }
    }

    /// A hall of damped echoes. A loop is played into it twice, so that it starts with its own tail.
    void Reverberate(float share, float seconds) {
        // The echoes read this copy while their output is added to `track`; reading the track
        // itself would feed one echo into the next.
        const Track dry = track;
        for (int channel = 0; channel < 2; ++channel) {
            for (int delay : {1433, 1777, 2129, 2551, 3011, 3571, 4219, 5003}) {
                std::vector<float> echo(size_t(delay + 61 * channel));
                // Each trip round the delay loses its share of a fall to 0.001 over `seconds`. A
                // delay of 1433 samples is 0.0325 s, so with 2 s the factor is about 0.894. The
                // damping makes high tones die sooner.
                const float feedback = std::pow(0.001f, float(echo.size()) / Rate / seconds);
                const size_t lead = loops ? dry.size() : 0;
                float damped = 0;
                for (size_t i = 0; i < lead + dry.size(); ++i) {
                    float& slot = echo[i % echo.size()];
                    damped = glm::mix(damped, slot, 0.45f);
                    slot =
                        dry[i % dry.size()][channel] - damped * feedback + 1e-15f;  // the offset averts slow denormals
                    if (i >= lead) track[i - lead][channel] += damped * share * 0.25f;
                }
            }
        }
    }

    /// Writes 16-bit WAV, scaled so that its loudest sample is `peak`.
    void Write(const std::string& path, int channels, float peak) const {
        std::vector<float> samples;
        // Starting above 0 keeps a silent track from dividing by zero.
        float loudest = 1e-6f;
        for (size_t i = 0; i < track.size(); ++i) {
            // A sound that ends fades over its last 8%, since tails are cut at the track's length
            // and would click. A loop must not fade, as its end runs on into its start.
            const float fade = loops ? 1 : Ease(0, float(track.size()) * 0.08f, float(track.size() - 1 - i));
            for (int channel = 0; channel < channels; ++channel) {
                samples.push_back(fade * (channels == 1 ? track[i].x + track[i].y : track[i][channel]));
                loudest = std::max(loudest, std::abs(samples.back()));
            }
        }
        for (float& sample : samples) sample *= peak / loudest;
        SF_INFO format{0, Rate, channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
        const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
        // The count is in single samples, not in frames of all channels, and a short write counts
        // as a failure too.
        if (!file || sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
            throw std::runtime_error(path + ": " + sf_strerror(file.get()));
        }
    }

private:
    void Add(const Track& sound, double seconds, vec2 gain) {
        const size_t start = Samples(seconds);
        for (size_t i = 0; i < sound.size() && (loops || start + i < track.size()); ++i) {
            // In a loop the remainder carries a tail to the start, even several times round;
            // otherwise the sound stops at the end of the track.
            track[(start + i) % track.size()] += sound[i] * gain;
        }
    }

    /// Two stretches of noise add by power, not by amplitude, so a plain cross-fade would dip once in every loop.
    void KeepPowerThroughOverlap(Track& held) const {
        for (size_t i = 0; i + track.size() < held.size(); ++i) {
            // Both stretches already carry their ramps from Play. Halfway, 0.5 and 0.5 have a
            // combined power of only 0.5, so each is lifted by 1.41. This must happen before Add
            // lays one over the other.
            const float in = Ease(0, LoopOverlap, float(i) / Rate), lift = 1 / std::hypot(in, 1 - in);
            held[i] *= lift;
            held[i + track.size()] *= lift;
        }
    }

    float length;
    bool loops;
    Track track;
    int seed = 0;
};

}  // namespace

void MakeSound(const Recipe& recipe, const std::string& stem) {
    recipe.Allow({"length", "loop", "peak", "reverb", "layers", "voices", "tempo", "bars", "lines"});
    const double beat = 60.0 / recipe["tempo"].Number(120);
    // At the default tempo a beat is 0.5 s, so 8 bars last 16 s. `bars` takes precedence over
    // `length`.
    const float length = recipe["bars"] ? float(recipe["bars"].Number() * 4 * beat) : recipe["length"].Number();
    // Written as a negation so that NaN fails too. The lower bound also means the track is never
    // empty, which the wrapping in Mix relies on.
    if (!(length >= 0.01f && length <= 600)) recipe.Fail("a sound lasts from 0.01 to 600 seconds");
    const float peak = recipe["peak"].Number(0.8f);
    if (peak > 1) recipe["peak"].Fail("a peak above 1 would clip");

    Mix mix(length, recipe["loop"].Flag());
    for (const Recipe& layer : recipe["layers"].Items()) mix.AddLayer(layer);
    for (const Recipe& line : recipe["lines"].Items()) mix.AddLine(line, recipe["voices"].LoadShared(), beat);
    if (const Recipe reverb = recipe["reverb"]) mix.Reverberate(reverb.Vec2().x, reverb.Vec2().y);
    // Only mono sounds can be placed in the world; music is stereo.
    mix.Write(stem + ".wav", recipe["lines"] ? 2 : 1, peak);
}

}  // namespace talvoran::assets
