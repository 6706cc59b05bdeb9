#pragma once

#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// Whitens the ambient light and the fog for a great explosion, and lets them fade back.
class FlashFogAmbLight : public Component, public SceneSingle<FlashFogAmbLight> {
public:
    float speed = 1;  ///< share of the flash that fades per second

    void Flash() { flashTime = 1; }

    static void Describe(Type<FlashFogAmbLight>& type);

private:
    void Created() override;
    void Started() override;
    void Frame() override;

    Color origAmbLight, origFog;
    float flashTime = 0;
};

}  // namespace talvoran
