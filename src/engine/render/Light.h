#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"

namespace talvoran {

/// The sun: parallel light along its object's forward axis. The one enabled last lights the scene.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.88f};
    float intensity = 0.65f;
    bool flare = false;                     ///< drawn by the `Sky`
    ShadowMode shadows = ShadowMode::Hard;  ///< cast only while the graphics settings allow shadows too
    float shadowStrength = 0.4f;
    float shadowFloor = 0;  ///< metres; the height at which shadows fall where no terrain is higher

    static Ref<Light> Sun();
    static void Describe(Type<Light>& type);

private:
    void Enabled() override;
    void Disabled() override;
};

/// Gives the scene its ambient light and fog when it is enabled.
class Atmosphere : public Component, public Environment {
public:
    static void Describe(Type<Atmosphere>& type);

private:
    void Enabled() override { *Environment::current = *this; }
};

}  // namespace talvoran
