/*
 * Shows the listed elements in order, waiting 0.2 seconds before each, so the first appears 0.2
 * seconds after the component starts.
 */
#include "game/missions/results/EndMissionTest.h"

#include "engine/scene/Type.h"
#include "game/menus/kit/ShowHideUIElement.h"

namespace talvoran {

void EndMissionTest::Describe(Type<EndMissionTest>& type) { type.Field<&EndMissionTest::elements>(); }
TALVORAN_COMPONENT(EndMissionTest);

Routine EndMissionTest::Reveal() {
    for (int i = 0; i < elements.Count(); ++i) {
        co_await Seconds(0.2f);
        elements[i]->Show();
    }
}

}  // namespace talvoran
