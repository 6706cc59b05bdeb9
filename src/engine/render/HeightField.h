#pragma once

#include <memory>
#include <string>
#include <vector>

namespace talvoran {

/// A square grid of heights, each from 0 to 1. Columns run along +x and rows along +z. Every cell is two
/// triangles, split from (column + 1, row) to (column, row + 1). Terrain draws it and colliders stand on it.
class HeightField {
public:
    /// Throws unless there are side * side samples, side being a power of two plus one.
    HeightField(int side, std::vector<float> samples);

    /// A 16-bit grey picture, such as "art/landscapes/Archipelago/height.png".
    static std::shared_ptr<HeightField> Load(const std::string& name);

    int Side() const { return side; }
    const std::vector<float>& Samples() const { return samples; }

    /// Beyond its edges the grid goes on as its own mirror image.
    float At(int column, int row) const { return samples[Mirror(row) * side + Mirror(column)]; }
    /// The height of the triangles; (0, 0) is the first sample and (1, 1) the last.
    float Sample(float u, float v) const;

private:
    int Mirror(int index) const {
        const int period = 2 * (side - 1);
        index &= period - 1;
        return index < side ? index : period - index;
    }

    int side;
    std::vector<float> samples;
};

}  // namespace talvoran
