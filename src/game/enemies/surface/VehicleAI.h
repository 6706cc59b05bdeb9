#pragma once

#include "game/enemies/EnemyAI.h"

namespace talvoran {

class Renderer;

/// An unarmed vehicle, drawn only while the player is near. Its wreck is thrown into the air.
class VehicleAI : public EnemyAI {
public:
    Ref<Renderer> render;
    int distance = 0;     ///< metres
    Vec3 randomForce;     ///< m/s, at most
    Vec3 randomRotation;  ///< radians per second, at most

    void OnStart() override;
    void Destroyed() override;

    static void Describe(Type<VehicleAI>& type);

private:
    void Frame() override;
    Routine CheckDistance();
};

}  // namespace talvoran
