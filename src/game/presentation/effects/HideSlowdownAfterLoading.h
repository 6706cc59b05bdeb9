#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Holds a new scene black and nearly frozen through its first, uneven frames, and then fades it in.
class HideSlowdownAfterLoading : public Component {
public:
    int waitFrames = 0;  ///< 0 takes the settings' number

    /// Whether the scene that carries one is still held.
    static bool Holds();

    static void Describe(Type<HideSlowdownAfterLoading>& type);

private:
    void Started() override { StartRoutine(Hold()); }
    void Destroying() override { ReleaseTime(); }
    Routine Hold();
    void ReleaseTime();

    bool holding = false;
    bool over = false;
};

}  // namespace talvoran
