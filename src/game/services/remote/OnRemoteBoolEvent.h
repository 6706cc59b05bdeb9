/*
 * Declares a component that links remote flags to events set up in the scene, checked on creation,
 * on start or by calling Check.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Raises an event for each remote flag that is on.
class OnRemoteBoolEvent : public Component {
public:
    struct KeyEvent {
        std::string key;
        Event<> evt;

        static void Describe(Type<KeyEvent>& type);
    };

    // Independent of checkOnAwake: with both set and no wait, a flag that is on raises its event
    // twice.
    bool checkOnStart = false;
    bool checkOnAwake = false;
    bool defaultValue = false;
    float waitToCheck = 0;  ///< seconds
    List<KeyEvent> events;

    void Check();

    static void Describe(Type<OnRemoteBoolEvent>& type);

private:
    void Created() override { CheckIf(checkOnAwake); }
    void Started() override { CheckIf(checkOnStart); }
    void CheckIf(bool wanted);
};

}  // namespace talvoran
