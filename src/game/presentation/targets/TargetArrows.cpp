/*
 * Guides the player with arrows. ArrowPointerController chooses a target on one timer and turns
 * its object and the compass to it on a faster one, so the needle moves smoothly while the search
 * stays cheap. ArrowTarget works every frame from the distance to the player's aircraft, which
 * must exist when it starts.
 */
#include "game/presentation/targets/TargetArrows.h"

#include "engine/scene/Type.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/input/ScreenInput.h"

namespace talvoran {

void ArrowPointerController::Describe(Type<ArrowPointerController>& type) {
    type.Order(20).Operation("PointToTarget", &ArrowPointerController::PointToTarget);
}
TALVORAN_COMPONENT(ArrowPointerController);

void ArrowPointerController::Created() { (void)RegisterOrDestroy(); }

void ArrowPointerController::Started() {
    if (MissionManager::Instance()) currentMission = MissionManager::Instance()->currentMission;
    compass = ScreenInput::Instance()->compass;
    compass->rotation = 0;
    // Leaves before the timers start, so the compass stays at 0, and a target given to
    // PointToTarget is stored but not followed.
    if (currentMission && currentMission->ignoreCompass) return;
    origim = MoverController::Instance()->Owner();
    CallEvery("UpdateTarget", 0.5f, 1, [this] { UpdateTarget(); });
    CallEvery("PointTotarget", 0.5f, 0.05f, [this] { PointTotarget(); });
}

void ArrowPointerController::PointToTarget(Ref<Object> informed) {
    target = informed;
    pointToInformedTarget = true;
}

void ArrowPointerController::UpdateTarget() {
    if (!IsEnabled() || pointToInformedTarget || !currentMission) return;
    const auto distanceTo = [&](const Object& object) { return Distance(object.Position(), origim->Position()); };
    // Starting from nothing each time lets go of a target that is no longer in the list. Empty
    // entries are skipped, and of two equally near the earlier one wins.
    target = nullptr;
    for (const Ref<DamageReceiver>& candidate : currentMission->targets)
        if (candidate && (!target || distanceTo(candidate->Owner()) < distanceTo(*target))) target = candidate->Owner();
}

void ArrowPointerController::PointTotarget() {
    if (target) Owner().LookAt(target->Position());
    // The sprite turns against the object's yaw: 30 degrees gives a rotation of -30. It reads the
    // yaw that LookAt has just set, so the order matters.
    if (compass) compass->rotation = target ? -Owner().LocalEuler().y : 0;
}

void ArrowTarget::Describe(Type<ArrowTarget>& type) {
    type.Field<&ArrowTarget::distConst>()
        .Field<&ArrowTarget::maxDistance>()
        .Field<&ArrowTarget::endPos>()
        .Field<&ArrowTarget::startPos>()
        .Field<&ArrowTarget::move>();
}
TALVORAN_COMPONENT(ArrowTarget);

void ArrowTarget::Started() {
    target = AirplaneMotion::instance->Owner();
    FollowAirplane::Instance()->EnableArrowCam(true);
}

void ArrowTarget::Frame() {
    const float distance = Distance(Owner().Position(), target->Position());
    // Scale grows with distance, which cancels the shrinking by perspective: with distConst 0.01,
    // an arrow 500 metres away has scale 5.
    Owner().SetLocalScale(Vec3(distConst * distance));
    // With maxDistance 3000, a player 1500 metres away puts the arrow halfway between endPos and
    // startPos.
    if (move) Owner().SetLocalPosition(Lerp(endPos, startPos, distance / maxDistance));
}

}  // namespace talvoran
