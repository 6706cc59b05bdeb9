/*
 * Steers an object from waypoint to waypoint until the list ends or starts over. Started finds a
 * list and hands it to SetupWtps, which aims at the first waypoint and registers with the scene's
 * EnemyManager; a standalone follower calls OnUpdate from its own frame instead. Each update
 * either moves the object or picks the next waypoint, and follow gates both.
 */
#include "game/enemies/paths/PathFollower.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/paths/Waypoints.h"

namespace talvoran {

void PathFollower::Describe(Type<PathFollower>& type) {
    type.Field<&PathFollower::wpts>()
        .Field<&PathFollower::parentWpt>()
        .Field<&PathFollower::waypointKeyName>()
        .Field<&PathFollower::waypointOffset>()
        .Field<&PathFollower::speed>()
        .Min(0)
        .Field<&PathFollower::smoothRotation>()
        .Field<&PathFollower::rotationDamping>()
        .Min(0)
        .Field<&PathFollower::wptPrecision>()
        .Min(0)
        .Field<&PathFollower::loop>()
        .Field<&PathFollower::dontChangeY>()
        .Field<&PathFollower::getWptsFromParent>()
        .Field<&PathFollower::invertWptsOrder>()
        .Field<&PathFollower::setPositoinToFirstWaypoint>()
        .Field<&PathFollower::alignRightAxis>()
        .Field<&PathFollower::callbackAtArrival>()
        .Field<&PathFollower::onArrival>()
        .Field<&PathFollower::follow>()
        .Operation("RemoveFromUpdate", &PathFollower::RemoveFromUpdate);
}
TALVORAN_COMPONENT(PathFollower);
TALVORAN_COMPONENT(PathFollowerStandalone);
TALVORAN_COMPONENT(Boing);

void PathFollower::Started() {
    if (wpts.empty()) ChooseWaypoints();
    // A list with no live waypoint disables the component, as there is nothing to aim at.
    if (std::ranges::any_of(wpts, [](const Ref<Object>& waypoint) { return bool(waypoint); }))
        SetupWtps();
    else
        SetEnabled(false);
}

void PathFollower::ChooseWaypoints() {
    // Where a holder exists, the parent's children are not considered, even if waypointKeyName is
    // empty.
    if (!IsStandalone() && WaypointHolder::Instance()) {
        if (!waypointKeyName.empty()) wpts = WaypointHolder::Instance()->GetWaypoints(waypointKeyName);
    } else if (getWptsFromParent && parentWpt) {
        wpts = parentWpt->Children();
        if (invertWptsOrder) std::ranges::reverse(wpts);
    }
}

void PathFollower::SetupWtps() {
    // waypointOffset must be the index of a waypoint that is set, since it is used directly.
    wpindx = waypointOffset;
    desiredPosition = wpts[wpindx]->Position();
    follow = true;
    Owner().LookAt(desiredPosition);
    // Taken before the jump to the first waypoint below, so dontChangeY keeps the height the
    // object had here.
    inicialPosition = Owner().Position();
    // The manager check keeps a second call of SetupWtps from adding the follower twice.
    if (!IsStandalone() && !manager) {
        manager = EnemyManager::Instance();
        manager->Add(*this);
    }
    if (setPositoinToFirstWaypoint) {
        Owner().SetPosition(desiredPosition);
        // The object now stands on its target, so it has to face the one after it to get a
        // direction.
        if (wpts.HasIndex(wpindx + 1)) Owner().LookAt(wpts[wpindx + 1]->Position());
    }
}

void PathFollower::RemoveFromUpdate() {
    if (manager) manager->Remove(*this);
    // Clearing the reference makes a repeated call harmless and lets SetupWtps register again.
    manager = nullptr;
}

void PathFollower::OnUpdate(float deltaTime) {
    if (!follow) return;
    if (Distance(Owner().Position(), desiredPosition) > wptPrecision)
        Move(deltaTime);
    else
        Advance();
}

void PathFollower::Move(float deltaTime) {
    Object& object = Owner();
    if (smoothRotation) {
        const Vec3 up = alignRightAxis ? wpts[wpindx]->Up() : Axis::Up;
        const Quat lookRotation = LookRotation(desiredPosition - object.Position(), up);
        // The turn covers a fraction of the remaining angle: a damping of 2 with a step of 0.02 s
        // closes 4% of it in one update.
        object.SetRotation(Slerp(object.Rotation(), lookRotation, rotationDamping * deltaTime));
    } else {
        object.LookAt(desiredPosition);
    }
    // Movement follows the nose, not the straight line to the waypoint, so smooth rotation gives
    // curved paths. At 50 m/s and 0.02 s this is 1 metre.
    CurrentVelocity = object.Forward() * speed * deltaTime;
    Vec3 position = object.Position() + CurrentVelocity;
    if (dontChangeY) position.y = inicialPosition.y;
    object.SetPosition(position);
}

void PathFollower::Advance() {
    // After the last of four waypoints the index becomes 4: loop turns it into 0, otherwise it
    // fails the check below and counts as arrival.
    if (++wpindx >= wpts.Count() && loop) wpindx = 0;
    if (wpts.HasIndex(wpindx)) {
        desiredPosition = wpts[wpindx]->Position();
        return;
    }
    Log::Info("Arrived at destination");
    if (Owner().tag == "DefendTarget" && callbackAtArrival) callbackAtArrival->Send("FollowerArrived");
    // Cleared before the event, so that a handler may call SetupWtps and start a new run.
    follow = false;
    onArrival();
}

void PathFollowerStandalone::Frame() { OnUpdate(Time::Delta()); }

}  // namespace talvoran
