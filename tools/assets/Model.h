#pragma once

#include "Mesh.h"

namespace talvoran::assets {

/// Scales, turns (about z, then x, then y, as the game does) and moves, by the recipe's `scale`, `turn` and `at`.
glm::mat4 Placement(const Recipe& recipe);

/// The parts of a model's recipe, the body first.
std::vector<Part> BuildModel(const Recipe& recipe);

}  // namespace talvoran::assets
