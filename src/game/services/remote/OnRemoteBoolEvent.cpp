/*
 * Looks up a list of remote flags and raises the event of each one that is on. Creation and start
 * can both lead to Check, at once or after a delay.
 */
#include "game/services/remote/OnRemoteBoolEvent.h"

#include "engine/scene/Type.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace talvoran {

void OnRemoteBoolEvent::KeyEvent::Describe(Type<KeyEvent>& type) {
    type.Field<&KeyEvent::key>().Field<&KeyEvent::evt>();
}

void OnRemoteBoolEvent::Describe(Type<OnRemoteBoolEvent>& type) {
    using Self = OnRemoteBoolEvent;
    type.Field<&Self::checkOnStart>()
        .Field<&Self::checkOnAwake>()
        .Field<&Self::defaultValue>()
        .Field<&Self::waitToCheck>()
        .Field<&Self::events>()
        .Operation("Check", &Self::Check);
}
TALVORAN_COMPONENT(OnRemoteBoolEvent);

void OnRemoteBoolEvent::CheckIf(bool wanted) {
    if (!wanted) return;
    // Zero or less checks immediately. The flags are read when Check runs, so a delay gives remote
    // values time to arrive.
    if (waitToCheck > 0)
        CallAfter("Check", waitToCheck, [this] { Check(); });
    else
        Check();
}

void OnRemoteBoolEvent::Check() {
    for (const KeyEvent& each : events) {
        // A key without a usable value falls back to defaultValue, so a default of true raises its
        // event.
        if (!RemoteConfigManager::GetBool(each.key, defaultValue)) continue;
        each.evt();
        Log::Info("[ZV] Invoking event for: " + each.key);
    }
}

}  // namespace talvoran
