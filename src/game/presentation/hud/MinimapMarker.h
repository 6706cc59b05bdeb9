#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// A blip. It leaves its parent when it starts, and the radar then keeps it high above that parent.
class MinimapMarker : public Component {
public:
    static constexpr float Height = 7000;  ///< metres

    bool lockRadarDirection = false;  ///< stays upright on the radar instead of showing its target's heading
    Ref<Object> target;
    bool visible = false;

    void SetPosition();

    void BecameVisible() override;
    void BecameInvisible() override;
    static void Describe(Type<MinimapMarker>& type);

private:
    void Started() override;
};

}  // namespace talvoran
