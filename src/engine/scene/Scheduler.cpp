/*
 * Runs coroutines and timed calls on behalf of components. A coroutine that awaits leaves its wait
 * in the RunningRoutine record it shares with its nested routines; Resume polls these records at
 * each moment and continues those that are due. Stopping or cancelling just marks an entry,
 * because the code asking for it may be running from that very entry, and Sweep removes it later.
 * Both lists may grow while they are walked, so the loops go by index up to the size at the start.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace talvoran {
namespace {

/// Three sixtieths of a second count as 0.05 s, however they round.
constexpr double TimeSlack = 1e-6;

// Steps and the end of a frame have moments of their own; the other waits are tested at
// Moment::Frame, but not in the frame in which they began. A wait of 0 seconds begun in frame 7
// ends in frame 8 at the earliest.
bool IsDue(const RunningRoutine& routine, Scheduler::Moment moment) {
    using Moment = Scheduler::Moment;
    const Wait::For what = routine.wait.what;
    if (what == Wait::For::Step) return moment == Moment::Step && Time::StepCount() >= routine.wakeAt;
    if (what == Wait::For::EndOfFrame) return moment == Moment::EndOfFrame;
    if (moment != Moment::Frame || Time::FrameCount() == routine.waitingSinceFrame) return false;
    switch (what) {
        case Wait::For::Seconds: return Time::ExactNow() + TimeSlack >= routine.wakeAt;
        case Wait::For::RealSeconds: return Time::Real() + TimeSlack >= routine.wakeAt;
        case Wait::For::Frames: return Time::FrameCount() >= routine.wakeAt;
        default: return routine.wait.condition();
    }
}

double ClockOf(Wait::For what) {
    switch (what) {
        case Wait::For::Seconds: return Time::ExactNow();
        case Wait::For::RealSeconds: return Time::Real();
        case Wait::For::Step: return Time::StepCount();
        default: return Time::FrameCount();
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->over;
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->over = true;
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    // The next Advance resumes this routine directly, however deeply it is nested. With the frame
    // count at 10, a wait of 3 frames gives a wakeAt of 13.
    running->innermost = Handle::from_promise(*this);
    running->wait = wait;
    running->wakeAt = ClockOf(wait.what) + wait.amount;
    running->waitingSinceFrame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::Nested Routine::promise_type::await_transform(const Routine& inner) {
    promise_type& nested = inner.handle.promise();
    nested.running = running;
    nested.outer = Handle::from_promise(*this);
    return {{inner.handle, &nested}};
}

Routine::Transfer Routine::promise_type::final_suspend() noexcept {
    // A nested routine that ends hands control to the one awaiting it, within the same resume.
    // After a stop the outer one stays suspended, unless there is a failure to carry up to the
    // body, where Advance finds it.
    if (outer && (!running->over || failure)) return {outer};
    return {std::noop_coroutine()};
}

void Routine::Nested::await_resume() const {
    if (nested->failure) std::rethrow_exception(nested->failure);
}

RoutineHandle Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    if (!owner.IsAlive() || !owner.Owner().IsActive()) return {};
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    running->name = name;
    running->innermost = routine.handle;
    // Must precede the first resume, since await_transform writes the wait through this pointer.
    routine.handle.promise().running = running.get();
    running->body.emplace(std::move(routine));

    // Listed here and with the owner before its first stretch runs, so that the routine can
    // already be stopped by name from within.
    routines.push_back(running);
    std::erase_if(owner.routines, [](const auto& each) { return each.expired(); });
    owner.routines.push_back(running);
    Advance(*running);
    return RoutineHandle(running);
}

void Scheduler::Advance(RunningRoutine& routine) {
    const Component* owner = routine.owner.Get();
    routine.innermost.resume();
    const Routine::Handle body = routine.body->handle;
    if (!body.done()) return;
    routine.over = true;
    if (const std::exception_ptr failure = body.promise().failure)
        Guard(owner, "the routine " + routine.name, [&] { std::rethrow_exception(failure); });
}

void Scheduler::Stop(Component& owner, std::optional<std::string_view> name) {
    for (const auto& each : owner.routines)
        if (const auto routine = each.lock(); routine && (!name || routine->name == *name)) routine->over = true;
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) {
    return std::ranges::any_of(owner.routines, [&](const auto& each) {
        const auto routine = each.lock();
        return routine && !routine->over && routine->name == name;
    });
}

void Scheduler::Resume(Moment moment) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        try {
            // The condition called by IsDue may stop the routine, hence the second look at `over`.
            if (!routine.over && IsDue(routine, moment) && !routine.over) Advance(routine);
        } catch (const std::exception& error) {
            routine.over = true;
            ReportFailure(error, routine.owner.Get(), "the condition of the routine " + routine.name);
        }
    }
}

void Scheduler::Call(Component& owner, std::string_view name, float delay, float period, Callback call) {
    calls.push_back({owner, std::string(name), Time::ExactNow() + delay, period, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : calls)
        if (call.owner.Get() == &owner && (!name || call.name == *name)) call.owner = nullptr;
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls, [&](const DelayedCall& call) { return call.owner.Get() == &owner && call.name == name; });
}

void Scheduler::RunDueCalls() {
    const double now = Time::ExactNow();
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || calls[i].dueAt > now + TimeSlack) continue;
        const DelayedCall due = calls[i];  // the call may add others, which moves the list
        // The next turn is set before the call, so the call can cancel itself. With a period of
        // 0.5, a call due at 2.0 and run at 2.01 comes next at 2.5, without drift; run at 3.2, it
        // comes next just after 3.2, so missed turns are not made up.
        if (due.period > 0)
            calls[i].dueAt = std::max(due.dueAt + due.period, now + 2 * TimeSlack);
        else
            calls[i].owner = nullptr;
        Guard(due.owner.Get(), due.name, due.call);
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return routine->over; });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace talvoran
