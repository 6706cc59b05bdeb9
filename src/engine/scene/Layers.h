#pragma once

#include <cstdint>
#include <string_view>

namespace talvoran {

class Data;
class Reader;

/// The number, 0..31, of a layer of content/layers.yaml. An unknown name raises an error.
int LayerNamed(std::string_view name);
bool IsKnownTag(std::string_view tag);

/// A set of layers. In data: a list of names, `all`, `{except: [names]}`, or the bits as a number.
struct LayerMask {
    std::uint32_t bits = ~0u;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : bits(bits) {}
    static LayerMask Of(std::string_view layer) { return LayerMask(1u << LayerNamed(layer)); }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    bool operator==(const LayerMask&) const = default;
    void Read(const Data& data, Reader& reader);
};

}  // namespace talvoran
