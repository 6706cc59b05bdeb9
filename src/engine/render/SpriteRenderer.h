#pragma once

#include "engine/render/Renderer.h"

namespace talvoran {

/// A see-through picture in the world, centred on its object and scaled with it. It shows the material's picture,
/// or a soft spot without one. Neighbours with the same picture are drawn together.
class SpriteRenderer : public Renderer {
public:
    Vec2 size{1};            ///< metres
    Rect part{0, 0, 1, 1};   ///< fractions of the picture, from its bottom left
    bool billboard = false;  ///< faces the camera, instead of lying in the object's x and y
    float minPixels = 0;     ///< never drawn narrower, however far: tracers and lamps

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    static void Describe(Type<SpriteRenderer>& type);
};

}  // namespace talvoran
