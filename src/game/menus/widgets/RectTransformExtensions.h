#pragma once

#include "engine/scene/Component.h"

namespace talvoran {
class UiRect;
}

namespace talvoran::RectTransformExtensions {

inline float GetWidth(const UiRect& trans) { return trans.Width(); }
inline float GetHeight(const UiRect& trans) { return trans.Height(); }
/// About the pivot.
inline void SetWidth(UiRect& trans, float newSize) { trans.SetSize({newSize, trans.Height()}); }
/// In pixels from the bottom left.
inline Rect GetWorldRect(const UiRect& rectTransform) { return rectTransform.ScreenRect(); }

}  // namespace talvoran::RectTransformExtensions
