#pragma once

#include "Picture.h"

namespace talvoran::assets {

/// A finished landscape, as far as pictures of it need it.
struct Land {
    float side, floor, span;  ///< metres
    int seed;
    const Grid<float>& heights;  ///< 0 at the floor, 1 at the top of the span
    const Grid<vec3>& colours;

    /// Of the ground or the sea.
    float Surface(vec2 point) const {
        return std::max(0.0f, floor + span * heights.Sample((point / side + 0.5f) * float(heights.width - 1)));
    }
    vec3 Colour(vec2 point) const { return colours.Sample((point / side + 0.5f) * float(colours.width) - 0.5f); }
};

constexpr int ViewWidth = 768;  ///< pixels

/// One picture of 16:9. `weather` supplies the sky and haze that the view does not name.
Grid<vec3> DrawView(const Recipe& view, const Recipe& weather, const Land& land, int width = ViewWidth);

}  // namespace talvoran::assets
