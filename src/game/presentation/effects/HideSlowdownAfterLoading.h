#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Holds a new scene black and nearly frozen through its first, uneven frames, and then fades it in.
class HideSlowdownAfterLoading : public Component {
public:
    int waitFrames = 0;  ///< 0 takes the settings' number

    static void Describe(Type<HideSlowdownAfterLoading>& type);

private:
    void Started() override { StartRoutine(Hold()); }
    void Destroying() override { ReleaseTime(); }
    Routine Hold();
    void ReleaseTime();

    bool holding = false;
};

}  // namespace talvoran
