#pragma once

#include "Recipe.h"

namespace talvoran::assets {

/// A rectangle of values, row by row.
template <class T>
struct Grid {
    Grid(int width, int height, T value = {}) : width(width), height(height), cells(size_t(width) * height, value) {}

    T& At(int x, int y) { return cells[size_t(y) * width + x]; }
    const T& At(int x, int y) const { return cells[size_t(y) * width + x]; }

    /// Blends the four cells around a point; beyond the edge, the edge goes on.
    T Sample(vec2 point) const {
        point = glm::clamp(point, vec2(0), vec2(width, height) - 1.001f);
        const int x = int(point.x), y = int(point.y);
        const vec2 t = point - vec2(x, y);
        return glm::mix(glm::mix(At(x, y), At(x + 1, y), t.x), glm::mix(At(x, y + 1), At(x + 1, y + 1), t.x), t.y);
    }

    template <class Function>
    void Fill(Function valueAt) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) At(x, y) = valueAt(vec2(x, y));
        }
    }

    int width, height;
    std::vector<T> cells;
};

/// Colours along a scale, from a list of rising [value, colour] pairs.
class Ramp {
public:
    explicit Ramp(const Recipe& recipe);
    vec4 operator()(float value) const;

private:
    std::vector<std::pair<float, vec4>> stops;
};

// Values run from 0 to 1. Grey is written with 16 bits, colours with 8.
void WritePng(const std::string& path, const Grid<float>& grey);
void WritePng(const std::string& path, const Grid<vec3>& colours);
void WritePng(const std::string& path, const Grid<vec4>& colours);
/// Opaque colours at 5, 6 and 5 bits, and saying so, for a picture that loses nothing that the eye can tell there: the
/// game keeps it at 16 bits a pixel.
void WriteSixteenBitPng(const std::string& path, const Grid<vec3>& colours);
Grid<float> ReadGreyPng(const std::string& path);
Grid<vec3> ReadColourPng(const std::string& path);

}  // namespace talvoran::assets
