/*
 * Passes a component's requests for routines, delayed calls, enabling and removal on to the World
 * and its scheduler; of its own state, this code changes only the enabled flag and the cached
 * type.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace talvoran {

const TypeInfo& Component::Info() const {
    // Looked up on first use and then kept. typeid sees the full type only once the derived
    // constructor has begun, so a call from a base constructor would keep the wrong one.
    if (!info) info = &TypeInfo::Of(typeid(*this));
    return *info;
}

void Component::SetEnabled(bool on) {
    enabled = on;
    // At any other stage of life only the flag changes.
    if (life == Life::Created) World::Get().Refresh(*this);
}

void Component::DestroyComponent() { World::Get().DestroyLater(*this, 0); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    return World::Get().scheduler.Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Scheduler::Stop(*this, name); }
void Component::StopAllRoutines() { Scheduler::Stop(*this, std::nullopt); }
bool Component::IsRoutineRunning(std::string_view name) const { return Scheduler::IsRunning(*this, name); }

void Component::CallAfter(std::string_view name, float delay, Callback call) {
    // A period of 0 makes it a single call.
    CallEvery(name, delay, 0, std::move(call));
}

void Component::CallEvery(std::string_view name, float firstDelay, float period, Callback call) {
    World::Get().scheduler.Call(*this, name, firstDelay, period, std::move(call));
}

void Component::CancelCalls(std::string_view name) { World::Get().scheduler.Cancel(*this, name); }
void Component::CancelAllCalls() { World::Get().scheduler.Cancel(*this, std::nullopt); }
bool Component::IsCallPending(std::string_view name) const { return World::Get().scheduler.IsPending(*this, name); }

void Notify(Object& object, std::string_view hookName, const std::function<void(Component&)>& hook) {
    World::Get().Notify(object, hookName, hook);
}

}  // namespace talvoran
