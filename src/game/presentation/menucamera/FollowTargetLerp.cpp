/*
 * Blends an object's pose from the one it was created in to a target's current pose, and calls
 * back on arrival. Frame does the work while follow is set; SetTarget and Follow both set it, but
 * only Follow puts the progress back to zero.
 */
#include "game/presentation/menucamera/FollowTargetLerp.h"

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace talvoran {

void FollowTargetLerp::Describe(Type<FollowTargetLerp>& type) {
    // Follow is overloaded, so its bare address would be ambiguous; the lambda picks the one
    // without a callback.
    type.Field<&FollowTargetLerp::target>()
        .Field<&FollowTargetLerp::moveSpeed>()
        .Field<&FollowTargetLerp::rotationSpeed>()
        .Operation("Follow", [](FollowTargetLerp& self) { self.Follow(); })
        .Operation("ResetTransform", &FollowTargetLerp::ResetTransform)
        .Operation("ResetLocalTransform", &FollowTargetLerp::ResetLocalTransform);
}
TALVORAN_COMPONENT(FollowTargetLerp);

void FollowTargetLerp::Created() {
    start = Owner().WorldPose();
    startLocal = Owner().LocalPose();
}

void FollowTargetLerp::SetTarget(Ref<Object> tgtPos, Arrived callback) {
    target = tgtPos;
    onArrival = std::move(callback);
    follow = true;
}

void FollowTargetLerp::Follow() {
    if (!target) return Log::Warning("There is no target to follow");
    tMove = tRot = 0;
    follow = true;
}

void FollowTargetLerp::Follow(Arrived callback) {
    onArrival = std::move(callback);
    Follow();
}

// Leaves follow and the progress alone, so during a follow the next Frame puts the object back on
// its way.
void FollowTargetLerp::ResetTransform() {
    Owner().SetPosition(start.position);
    Owner().SetRotation(start.rotation);
}

void FollowTargetLerp::ResetLocalTransform() {
    Owner().SetLocalPosition(startLocal.position);
    Owner().SetLocalRotation(startLocal.rotation);
}

void FollowTargetLerp::Frame() {
    if (!follow || !target) return;
    tMove += Time::Delta() * moveSpeed;
    tRot += Time::Delta() * rotationSpeed;
    // The blend begins at the start pose, not the current one, so a moveSpeed of 0.5 gives a
    // quarter of the way after half a second.
    Owner().SetPosition(Lerp(start.position, target->Position(), tMove));
    Owner().SetRotation(Slerp(start.rotation, target->Rotation(), tRot));
    // Only the position decides the arrival. If rotationSpeed is half of moveSpeed, the turn is
    // about half done when the motion stops.
    if (Distance(Owner().Position(), target->Position()) > 0.05f) return;
    if (const Arrived arrived = onArrival) arrived();
    follow = false;
}

}  // namespace talvoran
