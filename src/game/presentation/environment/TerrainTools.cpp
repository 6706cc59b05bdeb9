/*
 * Offers terrain helpers: one lowers the active terrain's detail at start, the other steps through
 * lists of waters and terrains, showing one of each at a time and naming the terrain on screen.
 */
#include "game/presentation/environment/TerrainTools.h"

#include "engine/render/landscape/Terrain.h"
#include "engine/scene/Type.h"
#include "engine/system/Device.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

namespace {

// Needs a list with at least one entry, as it indexes and divides by the count. With three
// objects, index 2 wraps to 0.
Object& ShowNext(const List<Ref<Object>>& objects, int& index) {
    objects[index]->SetActive(false);
    index = (index + 1) % objects.Count();
    objects[index]->SetActive(true);
    return *objects[index];
}

}  // namespace

TALVORAN_COMPONENT(TerrainRes);

void TerrainRes::Started() { Terrain::Active()->skippedLevels = 2; }

void WaterSwapOnButton::Describe(Type<WaterSwapOnButton>& type) {
    type.Field<&WaterSwapOnButton::waters>()
        .Field<&WaterSwapOnButton::terrains>()
        .Field<&WaterSwapOnButton::text>()
        .Operation("Swap", &WaterSwapOnButton::Swap);
}
TALVORAN_COMPONENT(WaterSwapOnButton);

void WaterSwapOnButton::Started() {
    Log::Info("device name: {}", Device::GraphicsName());
    Log::Info("device id: {}", Device::GraphicsId());
}

void WaterSwapOnButton::Swap() {
    // Each list has its own index, so lists of different length drift apart: two waters and three
    // terrains go through all six pairs in six presses.
    ShowNext(waters, waterIndex);
    text->text = "Current: " + ShowNext(terrains, index).name;
}

}  // namespace talvoran
