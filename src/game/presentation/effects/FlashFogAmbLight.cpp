/*
 * Blends the scene's ambient light and fog from white back to the colours recorded at the start. A
 * flash sets the remaining share to 1, and each frame lowers it.
 */
#include "game/presentation/effects/FlashFogAmbLight.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Type.h"

namespace talvoran {

void FlashFogAmbLight::Describe(Type<FlashFogAmbLight>& type) {
    type.Field<&FlashFogAmbLight::speed>().Operation("Flash", &FlashFogAmbLight::Flash);
}
TALVORAN_COMPONENT(FlashFogAmbLight);

void FlashFogAmbLight::Created() { (void)RegisterOrDestroy(); }

void FlashFogAmbLight::Started() {
    origAmbLight = Environment::current->ambient;
    origFog = Environment::current->fogColor;
}

void FlashFogAmbLight::Frame() {
    // Between flashes the environment is not written. At a speed of 0.5 a flash lasts two seconds.
    if (flashTime <= 0) return;
    flashTime -= speed * Time::Delta();
    Environment::current->ambient = Lerp(origAmbLight, Color(), flashTime);
    Environment::current->fogColor = Lerp(origFog, Color(), flashTime);
}

}  // namespace talvoran
