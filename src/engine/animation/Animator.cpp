/*
 * Advances the running animators in the animation phase, turning clip time into track values and
 * event calls. Starts, stops and rewinds all go through `Rewind`, which raises `changes`. `Show`
 * and `RaiseEvents` compare that count around the calls they make, and `Advance` leaves the frame
 * when it has moved, because the clip and time it was working with no longer hold. `playing` is an
 * index into `clips`, or -1 when nothing plays.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Phase.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

PerRun<List<Ref<Animator>>> animators;

const PhaseHook advancing(Phase::Animation, [] {
    // Goes over a copy, since an event may switch animators on or off and so change the list.
    for (const Ref<Animator>& animator : List(*animators)) {
        if (animator && animator->IsRunning()) Guard(animator.Get(), "a clip", [&] { animator->Advance(); });
    }
});

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Order(-100)
        .Field<&Animator::clips>()
        .Field<&Animator::playOnEnable>()
        .Field<&Animator::useUnscaledTime>()
        .Operation("Play", &Animator::Play)
        .Operation("Play", [](Animator& self) { self.Play(); })
        .Operation("CrossFade", [](Animator& self, std::string_view name) { self.CrossFade(name); })
        .Operation("Queue", &Animator::Queue)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("Stop", &Animator::Stop)
        .Operation("Rewind", &Animator::Rewind);
}
TALVORAN_COMPONENT(Animator);

void Animator::Enabled() {
    animators->push_back(this);
    if (playOnEnable && !IsPlaying()) Play();
}

void Animator::Disabled() {
    animators->Remove(this);
    Stop();
}

bool Animator::HasClip(std::string_view name) const { return std::ranges::count(clips, name, &Clip::name) > 0; }

int Animator::IndexOf(std::string_view name) const {
    for (int i = 0; i < clips.Count(); ++i) {
        // An empty name matches the first clip, so it fails only when there are no clips.
        if (name.empty() || clips[i].name == name) return i;
    }
    throw std::runtime_error(fmt::format("{} has no clip \"{}\"", Owner().Path(), name));
}

void Animator::CrossFade(std::string_view name, float seconds) {
    const int index = IndexOf(name);
    queue.clear();
    // A clip that is already playing keeps its time and its fade, though the queue is gone.
    if (index != playing) Begin(index, seconds);
}

void Animator::Queue(std::string_view name) {
    if (IsPlaying())
        queue.push_back(IndexOf(name));
    else
        Play(name);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto clip = std::ranges::find(clips, trigger, &Clip::trigger);
    if (clip == clips.end()) throw std::runtime_error(fmt::format("{} has no trigger \"{}\"", Owner().Path(), trigger));
    // Without this, `Play` would leave a clip that is already playing where it stands.
    Stop();
    Play(clip->name);
}

void Animator::Stop() {
    playing = -1;
    queue.clear();
    Rewind();
}

void Animator::Rewind() {
    clipTime = 0;
    // Below 0, so that an event at time 0 still counts as later than the last one raised.
    eventsRaised = -1;
    ++changes;
}

void Animator::Sample(std::string_view name, float seconds) {
    for (const Track& track : clips[IndexOf(name)].tracks) track.Apply(seconds);
}

void Animator::Begin(int index, float fadeSeconds) {
    playing = index;
    Rewind();
    fadeLength = fadeSeconds;
    fadeTime = 0;
    fadeFrom.clear();
    // Taken before the new clip writes anything, in the order of the tracks, as `Show` pairs the
    // two by index.
    for (const Track& track : clips[index].tracks) fadeFrom.push_back(track.Current());
}

void Animator::Advance() {
    if (!IsPlaying()) return;
    const Clip& clip = clips[playing];
    const float length = clip.Length();
    const float delta = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    clipTime += delta * std::max(clip.speed, 0.0f);
    fadeTime += delta;

    // In a clip of 2 s, a step from 1.9 to 2.1 first raises the events up to 2, then goes on from
    // 0.1 and raises those from 0 to 0.1. A queued clip ends the looping.
    if (clip.loop && queue.empty() && clipTime >= length) {
        if (!RaiseEvents(length)) return;
        clipTime = length > 0 ? std::fmod(clipTime, length) : 0;
        eventsRaised = -1;
    }
    if (!Show(clipTime) || !RaiseEvents(clipTime)) return;
    // A clip shorter than its fade stays at its end until the fade is over.
    if (clipTime < length || fadeTime < fadeLength) return;

    if (!queue.empty()) {
        Begin(queue.front(), 0);
        queue.RemoveAt(0);
    } else if (!clip.loop) {
        // Stopping first lets a clip name itself as `next`; `Play` would otherwise find it already
        // playing.
        Stop();
        if (!clip.next.empty()) Play(clip.next);
    }
}

bool Animator::Show(float time) {
    const int changesBefore = changes;
    const float weight = fadeTime < fadeLength ? fadeTime / fadeLength : 1;
    const List<Track>& tracks = clips[playing].tracks;
    for (int i = 0; i < tracks.Count() && changes == changesBefore; ++i) tracks[i].Apply(time, fadeFrom[i], weight);
    return changes == changesBefore;
}

bool Animator::RaiseEvents(float until) {
    const int changesBefore = changes;
    // Marked before the calls, so that a rewind made by one of them is not overwritten.
    const float since = std::exchange(eventsRaised, until);
    for (const ClipEvent& event : clips[playing].events) {
        if (event.time > since && event.time <= until && changes == changesBefore) event.calls();
    }
    return changes == changesBefore;
}

}  // namespace talvoran
