#pragma once

#include "game/weapons/projectiles/MissileController.h"

namespace talvoran {

class Animator;
class NormProgressFixedTime;

/// The bomb. It falls freely for two seconds, then glides on a curve to its target, or to the ground ahead. A camera
/// above the target shows the drop.
class Bomb : public MissileController {
public:
    static inline Ref<Bomb> lastActive;

    Ref<Object> camObj;
    int camHeigth = 0;          ///< metres, on top of twice the target's height
    float explosionRadius = 0;  ///< metres
    std::string animName;       ///< the clip of the release
    Ref<Animator> animObj;
    Asset<AudioClip> launchSound;

    using MissileController::Starter;
    void Starter(Ref<Object> aimedAt, MissileTrail lent, float launchSpeed) override;
    void OnUpdate(float) override {}
    void Impact();
    void DisableCamera();
    /// Only one projectile shows its picture at a time.
    static void DisableProjectileCameras();

    static void Describe(Type<Bomb>& type);

private:
    void TriggerEntered(Collider&) override { Impact(); }
    Routine DropOut();
    Routine Detonate();
    void CalculateTrajectory();
    Vec3 GetRayEndPosition(Vec3 dir) const;
    void SetupNormProgress();
    void SetNormPos(float t);
    void SetFalling(bool falling);
    void RewindClip();

    float speed = 0;  ///< m/s, of the glide
    bool exploded = false;
    Ref<NormProgressFixedTime> _normProgress;
    Vec3 _startPos, _midPos, _endPos;
};

}  // namespace talvoran
