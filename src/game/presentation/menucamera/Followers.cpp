/*
 * Three ways to tie an object to a target: FollowTarget closes a share of the gap to an offset
 * point, CamLookAt only turns, and CameraFollow copies the position and eases the rotation.
 * Without a target the first two do nothing, while CameraFollow loads the GameOver scene after a
 * delay.
 */
#include "game/presentation/menucamera/Followers.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace talvoran {

void FollowTarget::Describe(Type<FollowTarget>& type) {
    type.Field<&FollowTarget::target>()
        .Field<&FollowTarget::offset>()
        .Field<&FollowTarget::startNormOffset>()
        .Field<&FollowTarget::endNormOffset>()
        .Field<&FollowTarget::startNormRotation>()
        .Field<&FollowTarget::endNormRotation>()
        .Field<&FollowTarget::targetforwardOffset>()
        .Field<&FollowTarget::startNormForwardOffset>()
        .Field<&FollowTarget::endNormForwardOffset>()
        .Field<&FollowTarget::enableOnStart>()
        .Field<&FollowTarget::speed>()
        .Field<&FollowTarget::easeFunc>()
        .Operation("Begin", &FollowTarget::Begin)
        .Operation("SetOffsetNorm", &FollowTarget::SetOffsetNorm);
}
TALVORAN_COMPONENT(FollowTarget);

// Once switched off here, it rests until something such as Begin enables it.
void FollowTarget::Started() {
    if (!target || !enableOnStart) SetEnabled(false);
}

void FollowTarget::Frame() {
    if (!target) return;
    const Vec3 goal = target->Position() + offset + target->Forward() * targetforwardOffset;
    // The share depends on the time scale but not on the frame's length: at normal scale a speed
    // of 0.1 closes 1 metre of a 10 metre gap in the first frame, then 0.9. A scale of 0 holds it
    // still.
    Owner().SetPosition(Lerp(Owner().Position(), goal, speed * Time::Scale()));
}

// The rotation changes at once, while the offsets take effect in the next Frame.
void FollowTarget::SetOffsetNorm(float t) {
    const float share = Ease(easeFunc, t);
    offset = Lerp(startNormOffset, endNormOffset, share);
    targetforwardOffset = Lerp(startNormForwardOffset, endNormForwardOffset, share);
    Owner().SetLocalRotation(Lerp(Euler(startNormRotation), Euler(endNormRotation), share));
}

void CamLookAt::Describe(Type<CamLookAt>& type) {
    type.Field<&CamLookAt::target>().Field<&CamLookAt::damping>().Field<&CamLookAt::offset>().Operation(
        "SetTarget", &CamLookAt::SetTarget);
}
TALVORAN_COMPONENT(CamLookAt);

void CamLookAt::LateFrame() {
    if (!target) return;
    // The offset shifts the point looked at, not the camera.
    const Quat goal = LookRotation(target->Position() - Owner().Position() + offset);
    // With a damping of 5 and a frame of 0.02 seconds, a tenth of the remaining turn is made.
    Owner().SetRotation(Slerp(Owner().Rotation(), goal, Time::Delta() * damping));
}

void CameraFollow::Describe(Type<CameraFollow>& type) { type.Field<&CameraFollow::damp>(); }
TALVORAN_COMPONENT(CameraFollow);

void CameraFollow::Frame() {
    if (stop) return;
    if (!target) {
        // Set along with the routine's start, so that Die runs once and not again in each frame of
        // its wait.
        stop = true;
        StartRoutine(Die());
        return;
    }
    Owner().SetPosition(target->Position());
    Owner().SetRotation(Slerp(Owner().Rotation(), target->Rotation(), Time::Delta() * float(damp)));
}

Routine CameraFollow::Die() {
    Log::Error("Chamando troca para gameover em Die() de CameraFollow. Investigar");
    co_await Seconds(1.5f);
    Scenes::Load("GameOver");
}

}  // namespace talvoran
