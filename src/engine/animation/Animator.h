#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace talvoran {

/// Plays clips, one at a time, after the components' `Frame`. A clip that ends or is stopped leaves its values as
/// they are, and switching the animator off stops it. Naming a clip that it lacks raises an error.
///
///     Animator:
///       playOnEnable: true
///       clips:
///         - name: open
///           trigger: show
///           next: idle
///           tracks: [{target: "./Door:rotation", keys: [[0, [0, 0, 0]], [1.5, [0, 90, 0]]]}]
///           events: [{time: 1.5, calls: ["Horn:AudioSource.Play"]}]
class Animator : public Component {
public:
    List<Clip> clips;  ///< the first is the default one
    bool playOnEnable = false;
    bool useUnscaledTime = false;

    /// Forgets the queue and starts the clip, unless it is playing already. No name means the default clip.
    void Play(std::string_view name = {}) { CrossFade(name, 0); }
    /// Like `Play`, but blends over from the present values.
    void CrossFade(std::string_view name, float seconds = 0.3f);
    /// Plays the clip after the present one and those queued, or at once when nothing plays.
    void Queue(std::string_view name);
    /// Starts the clip with this trigger from its beginning.
    void SetTrigger(std::string_view trigger);
    void Stop();
    /// Takes the playing clip back to its beginning.
    void Rewind();
    /// Shows one moment of a clip, without playing it.
    void Sample(std::string_view name, float seconds);

    bool IsPlaying() const { return playing >= 0; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && clips[playing].name == name; }
    bool HasClip(std::string_view name) const;
    /// Seconds, at speed 1.
    float Length(std::string_view name) const { return clips[IndexOf(name)].Length(); }
    float Speed(std::string_view name) const { return clips[IndexOf(name)].speed; }
    /// Clips do not run backwards: below 0 they stand still.
    void SetSpeed(std::string_view name, float speed) { clips[IndexOf(name)].speed = speed; }

    /// Called by the engine once per frame.
    void Advance();

    static void Describe(Type<Animator>& type);

private:
    void Enabled() override;
    void Disabled() override;

    int IndexOf(std::string_view name) const;
    void Begin(int index, float fadeSeconds);
    /// Each stops early, and gives false, when what it called has changed what is playing.
    bool Show(float time);
    bool RaiseEvents(float until);

    int playing = -1;
    List<int> queue;
    float clipTime = 0;       ///< seconds
    float eventsRaised = -1;  ///< the clip time up to which events have been raised
    float fadeLength = 0, fadeTime = 0;
    List<Value> fadeFrom;  ///< for each track
    int changes = 0;       ///< counts starts, stops and rewinds
};

}  // namespace talvoran
