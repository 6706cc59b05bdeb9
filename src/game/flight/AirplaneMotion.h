#pragma once

#include "engine/scene/SceneSingle.h"

namespace talvoran {

class Airplane;
class AudioSource;
class ParticleSystem;

/// The player's visible aircraft. It eases after the physics body, banks the model into turns, and has the life that
/// enemies and the ground take away.
class AirplaneMotion : public Component, public SceneSingle<AirplaneMotion> {
public:
    Ref<Object> target;  ///< the physics body
    float damp = 20;     ///< share of the distance to the body that is closed per second
    Ref<ParticleSystem> metalHit, damageSmoke, damageFire, groundHitParticle;
    Vec3 hitParticleRange;  ///< metres from the centre within which sparks show
    Ref<AudioSource> groundHitSound;
    bool isLanded = true;

    float life = 100;
    float totalLife = 0;
    bool tempInv = false;  ///< invincible for the moment
    Ref<Airplane> airplane;
    Vec3 CurrentVelocity;  ///< m/s over the last physics step

    float LifeNormalized() const { return totalLife > 0 ? life / totalLife : 1; }
    float LifePercent() const { return LifeNormalized() * 100; }
    /// m/s
    float Speed() const { return lastThrottle; }
    bool IsStall() const;
    /// Whether it has just hit something, or points steeply down.
    bool HasDivedDown() const;

    /// After the body has been put elsewhere: easing there would drag the aircraft through whatever lies between.
    void JumpToBody();
    void CheckControls();
    /// Banks the model toward a direction, for the autopilot.
    void SetRotationForDir(Vec3 dir);
    /// Levels the model for the closing shot.
    void ResetPlanePosition();

    void ApplyDamage(float damage);
    void ApplyNormalizedDamage(float share) { ApplyDamage(totalLife * share); }
    /// A brush with an obstacle, which costs half of the total life.
    void PlaneHit();
    void CollisionRayCast(Collider& other);
    /// Shows sparks.
    void MetalHit();
    void AddSmoke(float seconds);
    Routine HitSmoke();
    void SetTemporalyInvencibility(float seconds);
    void RestoreLife();
    void Dead();
    /// Brings the aircraft back at its starting place, whole and fully armed.
    void Reset();

    void Collided(const Contact& contact) override;
    static void Describe(Type<AirplaneMotion>& type);

private:
    void Created() override;
    void Started() override;
    void Step() override;

    void Bank(float turn);
    void Strike(const Collider& other);
    void StopTimedSmoke();
    void ShowModel(bool show);
    Routine TimedSmoke();
    Routine Invincibility(float seconds);

    Ref<Object> animatedFollower;  ///< the model
    bool advancedControls = false;
    bool isEmitting = false;
    bool burning = false;
    float smokeTime = 0;     ///< seconds
    float lastThrottle = 0;  ///< m/s
    float lastHitted = 0;    ///< game time
};

}  // namespace talvoran
