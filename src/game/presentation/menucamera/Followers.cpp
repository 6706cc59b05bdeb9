#include "game/presentation/menucamera/Followers.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace talvoran {

void FollowTarget::Describe(Type<FollowTarget>& type) {
    type.Field("target", &FollowTarget::target)
        .Field("offset", &FollowTarget::offset)
        .Field("startNormOffset", &FollowTarget::startNormOffset)
        .Field("endNormOffset", &FollowTarget::endNormOffset)
        .Field("startNormRotation", &FollowTarget::startNormRotation)
        .Field("endNormRotation", &FollowTarget::endNormRotation)
        .Field("targetforwardOffset", &FollowTarget::targetforwardOffset)
        .Field("startNormForwardOffset", &FollowTarget::startNormForwardOffset)
        .Field("endNormForwardOffset", &FollowTarget::endNormForwardOffset)
        .Field("enableOnStart", &FollowTarget::enableOnStart)
        .Field("speed", &FollowTarget::speed)
        .Field("easeFunc", &FollowTarget::easeFunc)
        .Operation("Begin", &FollowTarget::Begin)
        .Operation("SetOffsetNorm", &FollowTarget::SetOffsetNorm);
}
TALVORAN_COMPONENT(FollowTarget);

void FollowTarget::Started() {
    if (!target || !enableOnStart) SetEnabled(false);
}

void FollowTarget::Frame() {
    if (!target) return;
    const Vec3 goal = target->Position() + offset + target->Forward() * targetforwardOffset;
    Owner().SetPosition(Lerp(Owner().Position(), goal, speed * Time::Scale()));
}

void FollowTarget::SetOffsetNorm(float t) {
    const float share = Ease(easeFunc, t);
    offset = Lerp(startNormOffset, endNormOffset, share);
    targetforwardOffset = Lerp(startNormForwardOffset, endNormForwardOffset, share);
    Owner().SetLocalRotation(Lerp(Euler(startNormRotation), Euler(endNormRotation), share));
}

void CamLookAt::Describe(Type<CamLookAt>& type) {
    type.Field("target", &CamLookAt::target)
        .Field("damping", &CamLookAt::damping)
        .Field("offset", &CamLookAt::offset)
        .Operation("SetTarget", &CamLookAt::SetTarget);
}
TALVORAN_COMPONENT(CamLookAt);

void CamLookAt::LateFrame() {
    if (!target) return;
    const Quat goal = LookRotation(target->Position() - Owner().Position() + offset);
    Owner().SetRotation(Slerp(Owner().Rotation(), goal, Time::Delta() * damping));
}

void CameraFollow::Describe(Type<CameraFollow>& type) { type.Field("damp", &CameraFollow::damp); }
TALVORAN_COMPONENT(CameraFollow);

void CameraFollow::Frame() {
    if (stop) return;
    if (!target) {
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
