/*
 * Describes the scroll view as a ScrollView with one more field, its drag factor.
 */
#include "game/menus/lists/ZVScrollRect.h"

#include "engine/scene/Type.h"

namespace talvoran {

void ZVScrollRect::Describe(Type<ZVScrollRect>& type) { type.Base<ScrollView>().Field<&ZVScrollRect::scrollFactor>(); }
TALVORAN_COMPONENT(ZVScrollRect);

}  // namespace talvoran
