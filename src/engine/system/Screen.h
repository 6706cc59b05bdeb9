#pragma once

#include "engine/math/Math.h"

/// The logical screen, in pixels. Screens lay themselves out once, so its size holds while a scene runs.
namespace talvoran::Screen {

int Width();
int Height();
Vec2 Size();
/// The part that no notch or bezel hides, from the bottom left. On a desktop that is all of it.
Rect SafeArea();
/// The size that the next scene will take.
void SetNextSize(int width, int height);
/// Called by the engine between two scenes.
void TakeNextSize();

}  // namespace talvoran::Screen
