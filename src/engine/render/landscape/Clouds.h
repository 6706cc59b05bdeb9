#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Spread.h"

namespace talvoran {

/// An endless field of clouds, each the material's picture turned to the camera. They thin out as it comes close.
class Clouds : public Renderer {
public:
    float spacing = 2800;         ///< metres between the places where one may stand
    float cover = 0.5f;           ///< the share of those places that have one
    float drawn = 1;              ///< the share of those clouds that are drawn, for quality levels that cost less
    Spread altitude{1700, 2500};  ///< metres
    Spread width{1200, 2600};     ///< metres
    float reach = 22000;          ///< metres
    int seed = 1;

    Bounds WorldBounds() const override { return everywhere; }
    void Draw(DrawList& list) override;
    static void Describe(Type<Clouds>& type);
};

}  // namespace talvoran
