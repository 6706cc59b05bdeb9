/*
 * Builds one picture from a recipe and writes it as a PNG. A single scalar field, made of blobs
 * and fractal noise, drives every pixel. Either its slopes are stored in the red and green
 * channels, or a ramp turns it into colour, which relief, poles and an edge fade then adjust.
 */
#include <algorithm>
#include <bit>

#include "Makers.h"
#include "Noise.h"
#include "Picture.h"

namespace talvoran::assets {

void MakeTexture(const Recipe& recipe, const std::string& stem) {
    recipe.Allow(
        {"size", "seed", "cells", "octaves", "roughness", "strength", "blobs", "ramp", "relief", "poles", "slopes"});
    const glm::ivec2 size = recipe["size"].Vec2(), cells = recipe["cells"].Vec2(vec2(4));
    if (size.x < 2 || size.y < 2) recipe["size"].Fail("the picture is too small");
    if (!std::has_single_bit(unsigned(cells.x)) || !std::has_single_bit(unsigned(cells.y))) {
        recipe["cells"].Fail("cells must be powers of two, or the picture would not tile");
    }
    const int seed = recipe["seed"].Count(1), octaves = recipe["octaves"].Count(4);
    const float roughness = recipe["roughness"].Number(0.5f), strength = recipe["strength"].Number(0.5f);
    const float relief = recipe["relief"].Number(0), poles = recipe["poles"].Number(0);
    std::vector<vec3> blobs;
    for (const Recipe& blob : recipe["blobs"].Items()) blobs.push_back(blob.Vec3());
    // Blob distances count in picture widths, which keeps blobs round: at 512 by 256, a vertical
    // uv step weighs half.
    const vec2 aspect(1, float(size.y) / float(size.x));

    const auto valueAt = [&](vec2 uv) {
        // A blob gives 1 at its centre and 0 at distance blob.z. The highest blob wins, and -1 is
        // the floor far from them.
        float value = blobs.empty() ? 0.5f : -1;
        for (vec3 blob : blobs) value = std::max(value, 1 - glm::length((uv - vec2(blob)) * aspect) / blob.z);
        return value + strength * Fractal(uv * vec2(cells), octaves, seed, roughness, cells);
    };
    Grid<vec4> picture(size.x, size.y);
    if (recipe["slopes"]) {
        const float steepness = recipe["slopes"].Number();
        picture.Fill([&](vec2 pixel) {
            const auto rise = [&](vec2 step) {
                return valueAt((pixel + step) / vec2(size)) - valueAt((pixel - step) / vec2(size));
            };
            // Level ground stores 0.5. With a steepness of 2, a rise of 0.1 towards the right
            // stores 0.3 in red.
            return vec4(0.5f - steepness * vec2(rise({1, 0}), rise({0, 1})), 1, 1);
        });
        WritePng(stem + ".png", picture);
        return;
    }
    const Ramp ramp(recipe["ramp"]);
    picture.Fill([&](vec2 pixel) {
        const vec2 uv = (pixel + 0.5f) / vec2(size);
        const float value = valueAt(uv);
        vec4 colour = ramp(value);
        if (relief != 0) {
            // Compares with the field up and to the left. Equal values still shade by 0.08 times
            // relief; shading stops once that neighbour is 0.08 lower.
            const float shade = relief * std::max(0.0f, valueAt(uv - vec2(0.015f, 0.05f)) - value + 0.08f);
            colour *= vec4(1.0f - shade * vec3(1, 0.9f, 0.72f), 1);
        }
        if (poles > 0) {
            // High values carry the caps further from the edge: with poles at 0.1, a value of 0.8
            // extends full cover to 0.16.
            const float fromPole = std::min(uv.y, 1 - uv.y) - 0.2f * (value - 0.5f);
            colour = glm::mix(colour, vec4(0.93f, 0.96f, 1, 1), Ease(poles + 0.01f, poles, fromPole));
        }
        // A particle must never show the edge of its square.
        if (!blobs.empty()) colour.a *= Ease(0.005f, 0.07f, std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y}));
        return colour;
    });
    WritePng(stem + ".png", picture);
}

}  // namespace talvoran::assets
