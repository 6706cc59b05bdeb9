#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Text;

/// Leaves out the terrain's two finest levels of detail.
class TerrainRes : public Component {
    void Started() override;
};

/// Steps through waters and terrains, to compare them on a device.
class WaterSwapOnButton : public Component {
public:
    List<Ref<Object>> waters, terrains;
    Ref<Text> text;

    void Swap();

    static void Describe(Type<WaterSwapOnButton>& type);

private:
    void Started() override;

    int index = 0, waterIndex = 0;
};

}  // namespace talvoran
