/*
 * On being enabled, divides the safe area's corners by the screen size to get anchors: pixel 100
 * of 2000 becomes 0.05.
 */
#include "game/presentation/hud/SafeAreaLayoutGroup.h"

#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/UiRect.h"

namespace talvoran {

TALVORAN_COMPONENT(SafeAreaLayoutGroup);

void SafeAreaLayoutGroup::Enabled() {
    UiRect& rect = *Get<UiRect>();
    rect.anchorMin = Screen::SafeArea().Min() / Screen::Size();
    rect.anchorMax = Screen::SafeArea().Max() / Screen::Size();
}

}  // namespace talvoran
