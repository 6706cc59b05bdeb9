#pragma once

#include <functional>
#include <string>

#include "engine/scene/Event.h"

namespace talvoran::backends {

/// What the cloud services run on, and their push messages.
class ServiceHost {
public:
    static constexpr const char* Available = "Available";

    Event<std::string> onPushToken, onPushMessage;

    /// The local one: it is available at once, and accepts subscribers to push messages but delivers none.
    static ServiceHost& Get();
    virtual ~ServiceHost() = default;

    /// Answers in a later frame, with `Available` or the name of what is wrong.
    virtual void CheckDependencies(std::function<void(const std::string& status)> answer) = 0;
};

}  // namespace talvoran::backends
