#pragma once

#include <map>

#include "Mesh.h"

namespace talvoran::assets {

/// The colours that a model's recipe has given names to.
class Palette {
public:
    /// This palette with the recipe's names added. Names it already has change only if `overriding`.
    Palette With(const Recipe& names, bool overriding) const;
    /// A name, or a colour written out.
    vec4 operator()(const Recipe& colour) const;
    vec4 operator()(const Recipe& colour, vec4 fallback) const { return colour ? (*this)(colour) : fallback; }

private:
    std::map<std::string, vec4> colours;
};

/// Builds a loft, wing, lathe, cylinder, sphere, box or plate about its own origin.
Mesh BuildPrimitive(const Recipe& shape, const Palette& palette);

}  // namespace talvoran::assets
