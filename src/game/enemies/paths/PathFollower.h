#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class EnemyManager;

/// Moves its object through waypoints at a constant speed. They are its own list, or else a named list of the scene's
/// `WaypointHolder`, or, in a scene without one, the children of an object. Once disabled it never moves again.
class PathFollower : public Component {
public:
    List<Ref<Object>> wpts;
    Ref<Object> parentWpt;
    std::string waypointKeyName;
    int waypointOffset = 0;  ///< the first waypoint to approach
    float speed = 0;         ///< m/s
    bool smoothRotation = false;
    float rotationDamping = 0;  ///< per second
    float wptPrecision = 0;     ///< metres within which a waypoint is reached
    bool loop = false;
    bool dontChangeY = false;
    bool getWptsFromParent = false;
    bool invertWptsOrder = false;
    bool setPositoinToFirstWaypoint = false;
    bool alignRightAxis = false;    ///< banks as the waypoint is tilted
    Ref<Object> callbackAtArrival;  ///< gets "FollowerArrived" from a defended object
    Event<> onArrival;

    int wpindx = 0;
    bool follow = false;
    Vec3 CurrentVelocity;  ///< metres moved in the last update

    void SetupWtps();
    void OnUpdate(float deltaTime);
    void RemoveFromUpdate();

    static void Describe(Type<PathFollower>& type);

protected:
    /// Whether it does without the scene's manager and waypoint holder.
    virtual bool IsStandalone() const { return false; }

private:
    void Started() override;
    void Disabled() override { RemoveFromUpdate(); }
    void ChooseWaypoints();
    void Move(float deltaTime);
    void Advance();

    Ref<EnemyManager> manager;
    Vec3 inicialPosition;
    Vec3 desiredPosition;
};

/// A follower that moves itself, every frame.
class PathFollowerStandalone : public PathFollower {
    bool IsStandalone() const override { return true; }
    void Frame() override;
};

/// The follower of an airliner.
class Boing : public PathFollower {};

}  // namespace talvoran
