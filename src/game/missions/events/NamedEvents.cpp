/*
 * Looks events up by name in a plain list and raises them. Both components share `RaiseFirst` and
 * differ in what they make of a miss: `CallByName` ignores its result, while `CallEventByName`
 * logs an error.
 */
#include "game/missions/events/NamedEvents.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace talvoran {

namespace {

// Searches in list order, so a later entry with the same name is never reached from here. Returns
// whether the name was found, not whether anything listened.
bool RaiseFirst(const List<CallEvents::EventName>& events, const std::string& name) {
    const auto found = std::ranges::find(events, name, &CallEvents::EventName::name);
    if (found != events.end()) found->Invoke();
    return found != events.end();
}

}  // namespace

void CallEvents::EventName::Describe(Type<EventName>& type) { type.Field<&EventName::name>().Field<&EventName::evt>(); }

void CallEvents::Describe(Type<CallEvents>& type) {
    type.Field<&CallEvents::events>()
        .Operation("CallAll", &CallEvents::CallAll)
        .Operation("CallByName", &CallEvents::CallByName);
}
TALVORAN_COMPONENT(CallEvents);

void CallEvents::CallAll() const {
    for (const EventName& each : events) each.Invoke();
}

void CallEvents::CallByName(const std::string& name) const { RaiseFirst(events, name); }

void AnimEvents::Describe(Type<AnimEvents>& type) {
    type.Field<&AnimEvents::events>().Operation("CallEventByName", &AnimEvents::CallEventByName);
}
TALVORAN_COMPONENT(AnimEvents);

void AnimEvents::CallEventByName(const std::string& evtName) const {
    // An empty list gets its own message, to tell a component without events from a misspelt name.
    if (events.empty())
        Log::Error("eventDict is null");
    else if (!RaiseFirst(events, evtName))
        Log::Error("eventDict does not contains key: " + evtName);
}

}  // namespace talvoran
