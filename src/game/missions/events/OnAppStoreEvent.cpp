/*
 * Compares the setting with `store` once, when the component starts, and raises the event only if
 * the two texts are equal.
 */
#include "game/missions/events/OnAppStoreEvent.h"

#include "engine/scene/Type.h"
#include "engine/system/PlatformSettings.h"

namespace talvoran {

void OnAppStoreEvent::Describe(Type<OnAppStoreEvent>& type) {
    type.Field<&OnAppStoreEvent::store>().Field<&OnAppStoreEvent::action>();
}
TALVORAN_COMPONENT(OnAppStoreEvent);

void OnAppStoreEvent::Started() {
    if (PlatformSettings::GetString("store") == store) action();
}

}  // namespace talvoran
