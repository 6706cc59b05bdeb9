/*
 * Moves a dummy aircraft down a runway, frame by frame, lifting it as speed builds, until it nears
 * the end and either takes off or fails. Frame does its work while the component is enabled: Begin
 * switches it on, and Finished or Failed switches it off, so a run has one outcome.
 */
#include "game/missions/landing/TakeOffController.h"

#include "engine/scene/Type.h"
#include "game/flight/DummyAirplane.h"
#include "game/missions/splines/DistanceNorm.h"

namespace talvoran {

void TakeOffController::Describe(Type<TakeOffController>& type) {
    using Self = TakeOffController;
    type.Field<&Self::acceleration>()
        .Field<&Self::maxSpeed>()
        .Field<&Self::beginAtStart>()
        .Field<&Self::targetTransf>()
        .Field<&Self::endHeight>()
        .Field<&Self::easeHightFunc>()
        .Field<&Self::startRot>()
        .Field<&Self::endRot>()
        .Field<&Self::easeRotationFunc>()
        .Field<&Self::onBegin>()
        .Field<&Self::onEnd>()
        .Field<&Self::onFailed>()
        .Field<&Self::onNormState>()
        .Field<&Self::onNormDistance>()
        .Operation("Begin", &Self::Begin)
        .Operation("SetAcceleration", &Self::SetAcceleration)
        .Operation("Reset", &Self::Reset);
}
TALVORAN_COMPONENT(TakeOffController);

void TakeOffController::Started() {
    distanceNorm = Get<DistanceNorm>();
    dummyAirp = Get<DummyAirplane>();
    // No frames until Begin, which needs the start position taken below.
    SetEnabled(false);
    if (!targetTransf || !distanceNorm || !dummyAirp) return;
    distanceNorm->Setup();
    startPos = targetTransf->Position();
    if (beginAtStart) Begin();
}

void TakeOffController::Begin() {
    onBegin();
    targetTransf->SetPosition(startPos);
    SetEnabled(true);
}

void TakeOffController::Reset() {
    // Begin puts the aircraft back but keeps its speed, so that is cleared here.
    speed = 0;
    dummyAirp->SetMovablePartsYawPitch(0, 0);
    Begin();
}

void TakeOffController::Frame() {
    // Without acceleration the speed falls at 0.8 of the rate at which it rises.
    speed = Clamp(speed + (accelerating ? 1 : -0.8f) * acceleration * Time::Delta(), 0.f, maxSpeed);
    // Speed is distance per sixtieth of a second: 2 moves 120 in a second.
    targetTransf->Translate(Axis::Forward * (speed * 60 * Time::Delta()));
    const float covered = IsPastTheEnd() ? 1 : 1 - distanceNorm->GetDistanceNorm();
    onNormDistance(covered);
    SetNormState(speed / maxSpeed);
    dummyAirp->SetMovablePartsYawPitch(0, Clamp01(speed / maxSpeed) * -0.6f);
    if (covered > 0.95f) HasEnoughHeight() ? Finished() : Failed();
}

// A fast or high aircraft may never come near the end point itself.
bool TakeOffController::IsPastTheEnd() const {
    // Whichever target travels with the aircraft, the other one marks the end.
    const bool firstMoves = distanceNorm->target1->IsWithin(*targetTransf);
    const Vec3 end = (firstMoves ? distanceNorm->target2 : distanceNorm->target1)->Position();
    // Height is taken out, so only progress along the ground counts: 10 m beyond the end is past
    // it at any height.
    const Vec3 course = (end - startPos) * Vec3(1, 0, 1);
    return Dot(targetTransf->Position() - end, course) >= 0;
}

void TakeOffController::SetNormState(float t) {
    // Equals 1.5t - 0.5, held between 0 and 1: no lift up to a third of top speed, 0.25 at half
    // and 1 at full.
    const float lift = Clamp01(t - 0.5f * (1 - Clamp01(t)));
    onNormState(lift);
    SetNormHeight(lift);
    SetNormRotation(lift);
}

void TakeOffController::SetNormHeight(float t) {
    Vec3 position = targetTransf->Position();
    position.y = Lerp(startPos.y, endHeight, Ease(easeHightFunc, t));
    targetTransf->SetPosition(position);
}

void TakeOffController::SetNormRotation(float t) {
    targetTransf->SetLocalRotation(Lerp(Euler(startRot), Euler(endRot), Ease(easeRotationFunc, t)));
}

void TakeOffController::Finished() {
    SetEnabled(false);
    dummyAirp->SetMovablePartsYawPitch(0, 0);
    onEnd();
}

void TakeOffController::Failed() {
    SetEnabled(false);
    onFailed();
}

}  // namespace talvoran
