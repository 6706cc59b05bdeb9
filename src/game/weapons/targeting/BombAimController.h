#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// Shows a mark on the ground ahead of the player while bombs are selected.
class BombAimController : public Component, public SceneSingle<BombAimController> {
public:
    Ref<Object> aimPointTemplate;
    float distance = 0;  ///< metres ahead
    LayerMask mask;

    Ref<Object> aimPoint;

    Vec3 AimPosition() const { return aimPoint->Position(); }

    static void Describe(Type<BombAimController>& type);

private:
    void Created() override { RegisterIfFirst(); }
    void Started() override;
    void Step() override;

    Ref<Object> centerObject;
};

}  // namespace talvoran
