#pragma once

#include "engine/render/Renderer.h"

namespace talvoran {

/// A sea: a disc at its object's height and place, as wide as the object's scale in x, which the game keeps
/// under the player. The material's picture gives the colour of deeps and shallows over `area`, fixed to the world;
/// without one the sea has the material's colour. "_BumpMap" holds the slopes of the ripples, laid over the disc by
/// its scale and offset as over a square plane of the same width, so that scrolling it moves them. "_Shininess"
/// (0 to 1) narrows the glints, and "_LightDir" takes the sun's place.
class Water : public Renderer {
public:
    Rect area{-12000, -12000, 24000, 24000};  ///< metres in x and z; mirrored beyond
    float rippleHeight = 0.5f;

    Bounds WorldBounds() const override { return everywhere; }
    void Draw(DrawList& list) override;
    static void Describe(Type<Water>& type);

private:
    Material look;
};

}  // namespace talvoran
