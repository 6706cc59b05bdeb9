#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// An aircraft's afterburner flames. Each has an animator with the clips "growOut", "idle" and "growIn".
class FlameExaustor : public Component {
public:
    List<Ref<Object>> flames;

    void StartEngine();
    void StopEngine();
    /// Puts the flames out at once.
    void ResetEngine();
    /// Restarts the flames' flipbooks, which end whenever the model is hidden.
    void ResetEngineFlame();

    static void Describe(Type<FlameExaustor>& type);

private:
    void Enabled() override;
    Routine Stopping();

    bool burning = false;
};

}  // namespace talvoran
