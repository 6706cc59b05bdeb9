/*
 * Registers two components, one hiding its object on creation, the other rebuilding its layout at
 * start.
 */
#include "game/menus/widgets/StartActions.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Layout.h"

namespace talvoran {

TALVORAN_COMPONENT(HideWhenNotInEditor);
TALVORAN_COMPONENT(ForceRebuildLayoutOnStart);

void ForceRebuildLayoutOnStart::Started() { Layout::RebuildNow(Owner()); }

}  // namespace talvoran
