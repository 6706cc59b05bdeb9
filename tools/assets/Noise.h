#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace talvoran::assets {

/// A repeatable number in [0, 1) for a pair of integers.
inline float Hash(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ uint32_t(seed) * 0xC2B2AE3Du;
    h = (h ^ h >> 16) * 0x7FEB352Du;
    h = (h ^ h >> 15) * 0x846CA68Bu;
    return float((h ^ h >> 16) >> 8) / float(1 << 24);
}

/// Gradient noise in about [-1, 1]. It repeats after `period` cells, a power of two in each direction.
float Noise(glm::vec2 point, int seed, glm::ivec2 period = {256, 256});

/// Octaves of noise, each twice as fine as the last and `roughness` times as strong.
float Fractal(glm::vec2 point, int octaves, int seed, float roughness = 0.5f, glm::ivec2 period = {256, 256});

/// Sharp crests with smooth valleys between them, in about [0, 1].
float Ridges(glm::vec2 point, int octaves, int seed);

/// Rises smoothly from 0 at `from` to 1 at `to`, whichever is larger.
inline float Ease(float from, float to, float value) {
    const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace talvoran::assets
