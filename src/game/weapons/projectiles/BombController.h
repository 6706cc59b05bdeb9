#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace talvoran {

class Texture;

/// An unpooled bomb that flies straight to the aim point, watched by a camera from above.
class BombController : public Component {
public:
    static inline Ref<BombController> lastActive;

    float damage = 500;
    float explosionRadius = 250;  ///< metres
    Ref<Object> explosionTemplate;
    float aimCameraHeight = 10;  ///< metres
    LayerMask mask;

    bool isHit = false;  ///< an enemy was in the blast

    static void Describe(Type<BombController>& type);

private:
    void Started() override;
    void Step() override;
    void Detonate(Vec3 normal);

    Ref<Object> camObj;
    Vec3 impactPoint;
    Vec3 iv;  ///< the player's velocity at the release
};

/// Lays a filter over the picture of that bomb's camera.
class BombCameraController : public Component {
public:
    Asset<Texture> filterTex;

    void SelfDestruct() { StartRoutine(DelayedDestruct()); }

    static void Describe(Type<BombCameraController>& type);

private:
    void Gui() override;
    Routine DelayedDestruct();
};

}  // namespace talvoran
