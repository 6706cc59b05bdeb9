#pragma once

#include "engine/render/Renderer.h"

namespace talvoran {

/// A sea at its object's height, out to the horizon. The material's picture gives the colour of deeps and shallows
/// over `area`; without one the sea has the material's colour. "_BumpMap" holds the slopes of the ripples, and its
/// offset shifts them. "_Shininess" (0 to 1) narrows the glints, and "_LightDir" takes the sun's place.
class Water : public Renderer {
public:
    Rect area{-12000, -12000, 24000, 24000};  ///< metres in x and z; mirrored beyond
    float rippleSize = 420;                   ///< metres that the ripple picture covers
    float rippleHeight = 0.5f;
    Vec2 drift{3, 5};  ///< metres per second

    Bounds WorldBounds() const override { return everywhere; }
    void Draw(DrawList& list) override;
    static void Describe(Type<Water>& type);

private:
    Material look;
};

}  // namespace talvoran
