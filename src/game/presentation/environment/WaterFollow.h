#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Light;
class Renderer;

/// A sea made of one plane that stays under the aircraft, grows with its altitude and scrolls its pictures.
class WaterFollow : public Component {
public:
    std::string targetTag;
    Ref<Object> transf;  ///< the plane
    Ref<Renderer> rend;
    Vec3 minScale, maxScale;  ///< at sea level, and `maxHeight` above it
    Vec2 minTiles, maxTiles;
    float minSpeed = 0;                ///< m/s of scrolling at `maxHeight`
    float constSpeed = 300;            ///< m/s in a scene where nobody flies
    float scrollTexConstant = 0.001f;  ///< pictures per metre
    float maxHeight = 10000;           ///< metres
    float yPos = 0;                    ///< metres
    float shiningSpeed = 0;            ///< radians per second

    static void Describe(Type<WaterFollow>& type);

private:
    void Started() override;
    void Step() override;

    Ref<Object> target;
    Vec2 scrollPos;
    float currShineTime = 0;
};

/// Hands the sun's direction to the water's material.
class WaterDirectionalLight : public Component {
public:
    Ref<Renderer> rend;
    Ref<Light> directionalLight;  ///< the object "Directional light" unless set
    std::string matProperty = "_LightDir";

    void Setup();

    static void Describe(Type<WaterDirectionalLight>& type);
};

}  // namespace talvoran
