#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class IUIShowHide;

/// Previews an end screen without a mission, by showing its panels one after another.
class EndMissionTest : public Component {
public:
    List<Ref<IUIShowHide>> elements;

    static void Describe(Type<EndMissionTest>& type);

private:
    void Started() override { StartRoutine(Reveal()); }
    Routine Reveal();
};

}  // namespace talvoran
