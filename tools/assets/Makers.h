#pragma once

#include "Recipe.h"

namespace talvoran::assets {

// Each maker turns one recipe into files named after `stem`, a path without an ending. README.md has the formats.
void MakeModel(const Recipe& recipe, const std::string& stem);
void MakeTexture(const Recipe& recipe, const std::string& stem);
void MakeLandscape(const Recipe& recipe, const std::string& stem);
void MakeViews(const Recipe& recipe, const std::string& stem);
void MakeSound(const Recipe& recipe, const std::string& stem);

}  // namespace talvoran::assets
