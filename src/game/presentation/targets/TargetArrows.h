#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class Mission;
class Sprite;

/// Turns the compass towards the nearest mission target, or towards a point that it was given. The bearing is
/// measured from its object's parent.
class ArrowPointerController : public Component, public SceneSingle<ArrowPointerController> {
public:
    Ref<Object> target;

    /// From now on it chooses no target by itself.
    void PointToTarget(Ref<Object> informed);

    static void Describe(Type<ArrowPointerController>& type);

private:
    void Created() override;
    void Started() override;
    void UpdateTarget();
    void PointTotarget();

    Ref<Sprite> compass;
    Ref<Mission> currentMission;
    Ref<Object> origim;
    bool pointToInformedTarget = false;
};

/// An arrow in the world that keeps its size on the screen, and may slide with the player's distance.
class ArrowTarget : public Component {
public:
    float distConst = 0;       ///< scale per metre of distance
    float maxDistance = 3000;  ///< metres
    Vec3 endPos;               ///< local, with the player right there
    Vec3 startPos;             ///< local, from `maxDistance` on
    bool move = false;

    static void Describe(Type<ArrowTarget>& type);

private:
    void Started() override;
    void Frame() override;

    Ref<Object> target;
};

}  // namespace talvoran
