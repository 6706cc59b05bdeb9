#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class ParticleSystem;

/// One of the smoke trails that the pool lends to projectiles.
class MissileTrail {
public:
    MissileTrail() = default;
    MissileTrail(Ref<Object> go, Ref<Object> parent);

    void SetParent(Ref<Object> parent, Vec3 adjust);
    void Play();
    /// If it is still on that projectile, moves it to `keeper`, so that the smoke hangs in the air once the
    /// projectile has gone.
    void LeaveBehind(const Object& projectile, Ref<Object> keeper);

private:
    Ref<ParticleSystem> particle;
    Ref<Object> transf;
};

}  // namespace talvoran
