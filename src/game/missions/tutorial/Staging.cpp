/*
 * Small pieces for arranging a tutorial scene: two that place objects, and a cutscene that plays a
 * clip between a beginning and an end event. The cutscene ends through `Finished`, called either
 * by its own timer or by the scene.
 */
#include "game/missions/tutorial/Staging.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"

namespace talvoran {

TALVORAN_COMPONENT(TutTouchMove);

void SetParentAndPosition::Describe(Type<SetParentAndPosition>& type) {
    using Self = SetParentAndPosition;
    // Two operation names lead to the same method, so data that uses either one depends on its
    // entry here.
    type.Field<&Self::transf>()
        .Field<&Self::parent>()
        .Operation("SetPosition", &Self::SetPosition)
        .Operation("SetTransformAndParent", &Self::SetPosition);
}
TALVORAN_COMPONENT(SetParentAndPosition);

void SetParentAndPosition::SetPosition() {
    // The parent comes first, because the local position and rotation set next are measured from
    // it.
    transf->SetParent(parent);
    transf->SetLocalPosition({});
    transf->SetLocalRotation({});
}

void SetPositionToTarget::Describe(Type<SetPositionToTarget>& type) {
    using Self = SetPositionToTarget;
    type.Field<&Self::target>()
        .Field<&Self::transf>()
        .Field<&Self::copyRotation>()
        .Operation("SetTarget", &Self::SetTarget)
        .Operation("MoveToPosition", &Self::MoveToPosition);
}
TALVORAN_COMPONENT(SetPositionToTarget);

void SetPositionToTarget::MoveToPosition() {
    // Copies the place once; the object does not follow if the target moves later.
    transf->SetPosition(target->Position());
    if (copyRotation) transf->SetRotation(target->Rotation());
}

void Cutscene::AnimSequence::Describe(Type<AnimSequence>& type) {
    type.Field<&AnimSequence::animator>().Field<&AnimSequence::clipName>();
}

void Cutscene::AnimSequence::Play() const {
    animator->Play(clipName);
    Log::Info("Playing");
}

void Cutscene::Describe(Type<Cutscene>& type) {
    type.Field<&Cutscene::startAnim>()
        .Field<&Cutscene::onBegin>()
        .Field<&Cutscene::onEnd>()
        .Field<&Cutscene::useWaitTimeToFinish>()
        .Field<&Cutscene::waitTime>()
        .Operation("Begin", &Cutscene::Begin)
        .Operation("Finished", &Cutscene::Finished);
}
TALVORAN_COMPONENT(Cutscene);

void Cutscene::Begin() {
    onBegin();
    startAnim.Play();
    // Without the timer, the cutscene lasts until something calls `Finished`.
    if (useWaitTimeToFinish) StartRoutine("WaitToFinish", WaitToFinish());
}

Routine Cutscene::WaitToFinish() {
    co_await Seconds(waitTime);
    Log::Info("Waited Cutscene Finished Received.");
    Finished();
}

void Cutscene::Finished() {
    // When the scene ends the cutscene early, the timer must not run on, or it would call this
    // again and raise `onEnd` a second time.
    StopRoutine("WaitToFinish");
    Log::Info("Cutscene Finished Received.");
    onEnd();
}

}  // namespace talvoran
