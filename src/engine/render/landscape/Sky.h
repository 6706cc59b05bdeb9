#pragma once

#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace talvoran {

/// The sky behind everything, for every camera that sees its layer: a dome round its object, as wide as the object's
/// scale in x, which the game keeps round the camera. It is graded from the fog's colour at the horizon up to the
/// zenith, with the sun and its flare. Where a camera's far plane cuts the fog short, it is all fog. It costs least
/// when the camera that draws the land draws it too.
class Sky : public Renderer {
public:
    Color zenith{0.16f, 0.4f, 0.8f};
    Color middle{0.38f, 0.64f, 0.92f};  ///< about 15 degrees up
    float sunSize = 4;                  ///< degrees across; 0 for none
    float glow = 0.5f;                  ///< how much the sky brightens around the sun

    Bounds WorldBounds() const override { return everywhere; }
    void Draw(DrawList& list) override;
    static void Describe(Type<Sky>& type);

private:
    Asset<Mesh> BuildDome(Vec3 toSun, bool veiled) const;
    void DrawSun(DrawList& list) const;

    Asset<Mesh> dome;
    Asset<Mesh> veil;  ///< only the fog's colour
    std::tuple<Color, Color, float, Vec3> domeLook;
};

}  // namespace talvoran
