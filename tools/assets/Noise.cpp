/*
 * Sums octaves of Perlin noise, either plainly or folded into crests, with a new seed for each
 * octave so that the layers differ.
 */
#include "Noise.h"

#include <algorithm>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace talvoran::assets {

float Noise(glm::vec2 point, int seed, glm::ivec2 period) {
    // Off the lattice in depth, or every cell corner would be zero and show as a grid.
    return 1.5f * stb_perlin_noise3_seed(point.x, point.y, 0.41f, period.x, period.y, 0, seed);
}

float Fractal(glm::vec2 point, int octaves, int seed, float roughness, glm::ivec2 period) {
    float sum = 0, strength = 0.7f;
    for (int i = 0; i < octaves; ++i) {
        sum += strength * Noise(point, seed + i, period);
        point = point * 2.0f + 0.37f;
        // Doubles along with the point, so each octave repeats over the same distance as the
        // first. The cap is the longest period that stb_perlin has.
        period = glm::min(period * 2, 256);
        strength *= roughness;
    }
    return sum;
}

float Ridges(glm::vec2 point, int octaves, int seed) {
    float sum = 0, strength = 0.55f, weight = 1;
    for (int i = 0; i < octaves; ++i) {
        const float crest = 1 - std::abs(Noise(point, seed + i));
        sum += strength * weight * crest * crest;
        // Finer octaves fade where this one is far from a crest, which keeps the valleys smooth.
        weight = std::min(1.0f, weight * crest * crest * 1.7f);
        // Turns by about 37 degrees and doubles the scale, as (1.6, 1.2) has length 2, so the
        // octaves' lattices do not line up.
        point = glm::mat2(1.6f, 1.2f, -1.2f, 1.6f) * point;
        strength *= 0.48f;
    }
    return sum;
}

}  // namespace talvoran::assets
