#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/weapons/CAmmoContainer.h"

namespace talvoran {

class DamageReceiver;
class EnemyInset;

/// The base of every enemy's brain, beside its `DamageReceiver`: its name, its reward, what may lock on to it, and
/// the calls through which the mission and its own death drive it.
class EnemyAI : public Component {
public:
    std::string tagName;  ///< the text key of its name
    std::string enemyName;
    int reward = 0;
    TargetType type = TargetType::ALL;
    float velo = 100;  ///< m/s
    Ref<Object> machinegun;
    float shootInterval = 0.2f;     ///< seconds
    float shootDistance = 0;        ///< metres
    float accuracy = 0;             ///< degrees of spread to either side
    float rotationSpeed = 0;        ///< per second
    bool isStaticGrounded = false;  ///< only ground weapons lock it
    bool lockAgmOnly = false;       ///< and of those, only the air-to-ground missile
    bool showGuideArrow = false;
    LayerMask groundTouchMask;
    Ref<Object> arrowModel;

    Ref<Object> target;
    Vec3 wayPoint{0, -1, 0};
    bool finished = false;  ///< it was handed no further waypoint
    Ref<DamageReceiver> damageReceiver;
    Ref<EnemyInset> controller;
    Vec3 CurrentVelocity;  ///< metres moved in the last update

    virtual void OnStart();
    virtual void OnFixedUpdate() {}
    virtual void SetWayPoint(Ref<Object> wp);
    /// After its group was switched off and on, which ended its routines.
    virtual void Reactivate() { Owner().SetActive(true); }
    /// The moment its hit points run out.
    virtual void StartDeath();
    /// When its death is done with it.
    virtual void Destroyed() {}

    void LocalizeName();
    bool IsDead() const;

    static void Describe(Type<EnemyAI>& type);

protected:
    static constexpr float DeveloperDamage = 50;  ///< dealt by the key Y

    void Started() override;
    void Step() override;
    void SearchTarget(std::string_view tag = "Player") { target = Object::FindWithTag(tag); }
    bool IsTargetWithin(float distance) const;
    /// Launches a pooled missile if the target is in range; the radio warns a player who is its target.
    void LaunchMissileWithin(float distance, const Object& launcher);
    /// Starts the routine in place of any that runs under the name.
    void RestartRoutine(std::string_view name, Routine routine);

private:
    void FindInset();
};

/// A ground target that does nothing.
class Bunker : public EnemyAI {
public:
    void OnStart() override;
};

}  // namespace talvoran
