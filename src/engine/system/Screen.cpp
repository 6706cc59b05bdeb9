/*
 * Holds the size in use beside the next one, so that a size set during a scene changes nothing
 * until TakeNextSize copies it.
 */
#include "engine/system/Screen.h"

#include <algorithm>

#include "engine/system/PerRun.h"

namespace talvoran::Screen {
namespace {

struct Sizes {
    Vec2 current{1280, 720};
    Vec2 next{1280, 720};
};
PerRun<Sizes> sizes;

}  // namespace

int Width() { return ToInt(Size().x); }
int Height() { return ToInt(Size().y); }
Vec2 Size() { return sizes->current; }
Rect SafeArea() { return {0, 0, Size().x, Size().y}; }
// Raised to at least 1, so neither side can be zero or negative.
void SetNextSize(int width, int height) { sizes->next = {std::max(width, 1), std::max(height, 1)}; }
void TakeNextSize() { sizes->current = sizes->next; }

}  // namespace talvoran::Screen
