#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"

namespace talvoran {

/// Trails a target at an offset that a clock can blend between two settings.
class FollowTarget : public Component {
public:
    Ref<Object> target;
    Vec3 offset, startNormOffset, endNormOffset;  ///< metres
    Vec3 startNormRotation, endNormRotation;      ///< degrees
    float targetforwardOffset = 1;                ///< metres ahead of the target
    float startNormForwardOffset = 0, endNormForwardOffset = 0;
    bool enableOnStart = true;
    float speed = 1;  ///< share of the gap closed in each frame
    Easing easeFunc = Easing::Linear;

    void Begin() { SetEnabled(true); }
    void SetOffsetNorm(float t);

    static void Describe(Type<FollowTarget>& type);

private:
    void Started() override;
    void Frame() override;
};

/// Turns smoothly toward a target.
class CamLookAt : public Component {
public:
    Ref<Object> target;
    float damping = 0;  ///< per second
    Vec3 offset;        ///< metres

    void SetTarget(Ref<Object> tgt) { target = tgt; }

    static void Describe(Type<CamLookAt>& type);

private:
    void LateFrame() override;
};

/// Sticks to the player, and ends the game when the player has gone.
class CameraFollow : public Component {
public:
    int damp = 2;  ///< per second

    static void Describe(Type<CameraFollow>& type);

private:
    void Started() override { target = Object::FindWithTag("Player"); }
    void Frame() override;
    Routine Die();

    Ref<Object> target;
    bool stop = false;
};

}  // namespace talvoran
