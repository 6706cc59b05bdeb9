#pragma once

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Spread.h"

namespace talvoran {

class Terrain;
struct Cell;

/// Trees, houses and rocks on a terrain. They exist only near the camera, and grow out of the ground as it nears.
class Scatter : public Renderer {
public:
    struct Kind {
        enum class Channel { Red, Green, Blue };

        Asset<Mesh> mesh;
        Channel channel = Channel::Red;  ///< of the cover picture
        float density = 300;             ///< per square kilometre, where the channel is full
        Spread scale{0.8f, 1.3f};

        static void Describe(Type<Kind>& type);
    };

    Ref<Terrain> terrain;
    Asset<Texture> cover;  ///< lies over the whole terrain
    List<Kind> kinds;
    float reach = 2200;  ///< metres, at high quality

    Bounds WorldBounds() const override { return everywhere; }
    void Draw(DrawList& list) override;
    static void Describe(Type<Scatter>& type);

private:
    struct Prop {
        Asset<Mesh> mesh;
        Pose pose;
        Color tint;
        float reach;  ///< the share of the full reach within which it shows
    };
    struct Plot {
        std::vector<Prop> props;
        Bounds bounds;
        int lastFrame = 0;
    };

    Plot Furnish(Cell cell) const;

    std::unordered_map<std::uint64_t, Plot> plots;
};

}  // namespace talvoran
