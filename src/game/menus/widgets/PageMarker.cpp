/*
 * Builds one toggle per page and keeps a single one switched on. Setup must come before SetPage
 * can light anything, and stepping either way ends in SetPage.
 */
#include "game/menus/widgets/PageMarker.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Toggle.h"
#include "game/app/Utilities.h"

namespace talvoran {

void PageMarker::Describe(Type<PageMarker>& type) {
    type.Field<&PageMarker::pagePinPref>()
        .Field<&PageMarker::index>()
        .Operation("Setup", &PageMarker::Setup)
        .Operation("Next", &PageMarker::Next)
        .Operation("Previous", &PageMarker::Previous)
        .Operation("SetPage", &PageMarker::SetPage);
}
TALVORAN_COMPONENT(PageMarker);

void PageMarker::Setup(int size) {
    DestroyAllChildren(Owner());
    toggles.clear();
    for (int page = 0; page < size; ++page) toggles.push_back(Instantiate(pagePinPref, Owner())->Get<Toggle>());
}

void PageMarker::SetPage(int page) {
    // Next on the last of 3 pages asks for 3, which is no index, and so wraps to 0.
    index = toggles.HasIndex(page) ? page : 0;
    for (const Ref<Toggle>& toggle : toggles) toggle->SetOn(false);
    if (!toggles.empty()) toggles[index]->SetOn(true);
}

}  // namespace talvoran
