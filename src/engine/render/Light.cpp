/*
 * Tracks the enabled lights, so that the scene has one sun, and names the fields of Light and
 * Atmosphere for their types.
 */
#include "engine/render/Light.h"

#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

// In order of enabling. When the last one is disabled, the one enabled before it becomes the sun
// again.
PerRun<std::vector<Light*>> lights;

// An Atmosphere writes its values when enabled and does not take them back, so unloading restores
// the defaults for a scene that has none.
const PhaseHook clearingTheAir(Phase::Earliest, [] {
    Scenes::OnUnloaded().Subscribe([](const std::string&) { *Environment::current = {}; });
});

}  // namespace

Ref<Light> Light::Sun() { return lights->empty() ? nullptr : lights->back(); }
void Light::Enabled() { lights->push_back(this); }
void Light::Disabled() { std::erase(*lights, this); }

void Light::Describe(Type<Light>& type) {
    type.Order(-100).Field<&Light::color>().Field<&Light::intensity>().Field<&Light::flare>();
    type.Field<&Light::shadows>().Field<&Light::shadowStrength>().Field<&Light::shadowFloor>();
}
TALVORAN_COMPONENT(Light);

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Order(-100).Field<&Atmosphere::ambient>().Field<&Atmosphere::fog>().Field<&Atmosphere::fogColor>();
    type.Field<&Atmosphere::fogStart>().Field<&Atmosphere::fogEnd>();
}
TALVORAN_COMPONENT(Atmosphere);

}  // namespace talvoran
