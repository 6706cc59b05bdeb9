/*
 * Advances tweens in the animation phase, turning elapsed time into eased progress for the
 * function each was given. The running list owns the states and handles hold weak pointers, so a
 * handle can outlive its tween, and With then does nothing. Killing only sets a flag; the phase
 * hook erases flagged states after its loop. A sequence keeps copies of its parts and drives them
 * through the same Seek, with its own progress as their clock.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Phase.h"

namespace talvoran {

struct Tween::State {
    Ref<Entity> owner;
    float duration = 0;
    std::function<void(float)> apply;
    Easing easing = Easing::QuadraticEaseOut;
    float delay = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    Callback onUpdate, onComplete;
    std::vector<State> parts;  ///< of a sequence; their delays are their places in it

    double elapsed = 0;
    bool begun = false;
    bool complete = false;
    bool killed = false;

    // An owner that was never set does not count as destroyed, so a tween without one still runs.
    bool IsGone() const { return killed || (owner.WasSet() && !owner); }
    // An endless tween counts as one pass here, which is the room it takes in a sequence.
    float End() const { return delay + duration * static_cast<float>(std::max(passes, 1)); }

    /// Shows the moment `time`, which includes the delay.
    void Seek(double time) {
        if (IsGone() || (time < delay && !begun)) return;
        const bool atEnd = passes != Forever && time >= End();
        // A sequence seeks its parts again as it goes on, so this keeps a finished part from
        // completing twice. When the clock goes back, `complete` is cleared and the part can play
        // again.
        if (atEnd && complete) return;
        begun = true;
        complete = atEnd;

        // With delay 1, duration 2 and three passes back and forth, time 3.5 gives position 1.25,
        // pass 1 and fraction 0.25, shown as 0.75 because odd passes run backwards.
        const double position = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
        const double pass = atEnd ? passes - 1 : std::floor(position);
        const float fraction = atEnd ? 1 : static_cast<float>(position - pass);
        const bool backwards = loop == Loop::BackAndForth && std::fmod(pass, 2) == 1;
        Show(backwards ? 1 - fraction : fraction);
        if (onUpdate && !IsGone()) onUpdate();
        if (complete && onComplete && !IsGone()) onComplete();
    }

    void Show(float progress) {
        if (apply) apply(Ease(easing, progress));
        for (size_t i = 0; i < parts.size() && !IsGone(); ++i) parts[i].Seek(Ease(easing, progress) * duration);
    }
};

namespace {

PerRun<std::vector<std::shared_ptr<Tween::State>>> running;

const PhaseHook advancing(Phase::Animation, [] {
    // Tweens that these begin wait for the next frame.
    for (const auto& state : std::vector(*running)) {
        if (state->IsGone()) continue;
        state->elapsed += state->unscaled ? Time::UnscaledDelta() : Time::Delta();
        // Cleared only once Seek has returned, so a tween whose step was cut short is killed
        // below.
        bool failed = true;
        Guard(state->owner.Target(), "a tween", [&] {
            state->Seek(state->elapsed);
            failed = false;
        });
        if (failed || state->complete) state->killed = true;
    }
    std::erase_if(*running, [](const auto& state) { return state->IsGone(); });
});

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto live = state.lock(); live && !live->IsGone()) change(*live);
    return *this;
}

Tween Tween::Run(Ref<Entity> owner, float seconds, std::function<void(float)> apply) {
    return Tween(
        running->emplace_back(std::make_shared<State>(State{owner, std::max(seconds, 0.0f), std::move(apply)})));
}

Tween Tween::MoveTo(Ref<Object> object, Vec3 position, float seconds) {
    // The start is read when the tween is made, not when it begins, so a delay or a later place in
    // a sequence does not refresh it.
    return Between(object, object->Position(), position, seconds, [object](Vec3 now) { object->SetPosition(now); });
}

Tween Tween::ScaleTo(Ref<Object> object, Vec3 scale, float seconds) {
    return Between(object, object->LocalScale(), scale, seconds, [object](Vec3 now) { object->SetLocalScale(now); });
}

Tween Tween::Sequence(Ref<Entity> owner) { return Run(owner, 0, {}).SetEase(Easing::Linear); }

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    return With([&](State& sequence) {
        part.With([&](State& source) {
            // Copied before the source is killed, so the copy stays live.
            State& placed = sequence.parts.emplace_back(State(source));
            // A part of 2 seconds with a delay of 0.5, appended to a sequence of 3, gets delay 3.5
            // and stretches the sequence to 5.5.
            placed.delay += atSeconds;
            sequence.duration = std::max(sequence.duration, placed.End());
            source.killed = true;
        });
    });
}

Tween Tween::Append(const Tween& part) const {
    return With([&](State& sequence) { Insert(sequence.duration, part); });
}

Tween Tween::SetEase(Easing easing) const {
    return With([&](State& tween) { tween.easing = easing; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int passes, Loop loop) const {
    return With([&](State& tween) {
        tween.passes = passes < 0 ? Forever : std::max(passes, 1);
        tween.loop = loop;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](State& tween) { tween.unscaled = true; });
}

Tween Tween::OnUpdate(Callback call) const {
    return With([&](State& tween) { tween.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(Callback call) const {
    return With([&](State& tween) { tween.onComplete = std::move(call); });
}

bool Tween::IsActive() const {
    const auto live = state.lock();
    return live && !live->IsGone();
}

void Tween::Kill() const {
    With([](State& tween) { tween.killed = true; });
}

void Tween::RewindAndKill() const {
    With([](State& tween) {
        std::ranges::reverse(tween.parts);  // where parts share a value, the earliest has the last word
        tween.Show(0);
        // Set last, since Show stops going through the parts once the tween is gone.
        tween.killed = true;
    });
}

}  // namespace talvoran
