#pragma once

#include "game/enemies/EnemyAI.h"

namespace talvoran {

/// Drops its bay of bombs, once, when it comes near its target. A path follower moves it.
class BomberAI : public EnemyAI {
public:
    Ref<Object> bombPref;
    int bombAmmo = 0;
    float bombingInterval = 0;        ///< seconds
    float bombSquareDistance = 4500;  ///< square metres
    bool bomb = false;                ///< whether it carries any
    bool setBombRotation = true;
    bool checkForBombDistance = true;
    bool randomDirection = false;
    // The push, in the bomb's own axes and in units of `velo`.
    Vec3 bombDirection = Axis::Up;
    Vec3 bombMinDirection = Axis::Up, bombMaxDirection = Axis::Up;
    std::string defendTargetTag = "DefendTarget";

    bool bombing = false;

    void OnStart() override;
    void StartBombing();

    static void Describe(Type<BomberAI>& type);

private:
    void SetupBombs();
    Routine CheckBombDistance();
    Routine Bombing();

    List<Ref<Object>> bombs;
};

/// A bomber's bomb. It goes off on touching an object with its tag, and then always harms the defended target, which
/// keeps its life in a `DeffendTarget` or, on an older carrier, a `CarrierController`.
class EnemieBomb : public Component {
public:
    std::string targetTag;
    bool useFlash = false;
    int damage = 0;
    Ref<Object> fire;  ///< left where it went off

    static void Describe(Type<EnemieBomb>& type);

private:
    void Started() override { defended = Object::FindWithTag("DefendTarget"); }
    void Collided(const Contact& contact) override;

    Ref<Object> defended;
    bool exploded = false;
};

}  // namespace talvoran
