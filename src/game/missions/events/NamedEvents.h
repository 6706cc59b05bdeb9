#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Events that are raised by their names.
class CallEvents : public Component {
public:
    struct EventName {
        std::string name;
        Event<> evt;

        void Invoke() const { evt(); }
        static void Describe(Type<EventName>& type);
    };
    List<EventName> events;

    void CallAll() const;
    /// Only the first of that name.
    void CallByName(const std::string& name) const;

    static void Describe(Type<CallEvents>& type);
};

/// Events that clips raise by their names. Unlike `CallEvents`, it takes an unknown name for a mistake.
class AnimEvents : public Component {
public:
    using AnimNameEventPair = CallEvents::EventName;
    List<AnimNameEventPair> events;

    void CallEventByName(const std::string& evtName) const;

    static void Describe(Type<AnimEvents>& type);
};

}  // namespace talvoran
