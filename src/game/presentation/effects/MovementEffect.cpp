/*
 * Turns two objects against each other every frame and sets the playback speed of one clip on
 * both. Progress passed to SetSpeed picks a speed between the two limits, and AddSpeed shifts
 * whatever speed is current. Both tubes need an Animator, which is looked up on each call.
 */
#include "game/presentation/effects/MovementEffect.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"

namespace talvoran {

void MovementEffect::Describe(Type<MovementEffect>& type) {
    type.Field<&MovementEffect::inner>()
        .Field<&MovementEffect::outer>()
        .Field<&MovementEffect::animName>()
        .Field<&MovementEffect::startSpeed>()
        .Field<&MovementEffect::maxSpeed>()
        .Operation("SetSpeed", &MovementEffect::SetSpeed)
        .Operation("AddSpeed", &MovementEffect::AddSpeed);
}
TALVORAN_COMPONENT(MovementEffect);

void MovementEffect::Created() { (void)RegisterOrDestroy(); }

void MovementEffect::SetSpeed(float spd) {
    // Replaces the speed, so earlier AddSpeed calls are lost. With the default limits 1 and 3,
    // progress 0.5 plays at 2.
    for (const Ref<Object>& tube : {inner, outer})
        tube->Get<Animator>()->SetSpeed(animName, Lerp(startSpeed, maxSpeed, spd));
}

void MovementEffect::AddSpeed(float spd) {
    for (const Ref<Object>& tube : {inner, outer}) {
        Animator& animator = *tube->Get<Animator>();
        // Adds to each tube's own current speed, without holding the sum to startSpeed or
        // maxSpeed.
        animator.SetSpeed(animName, animator.Speed(animName) + spd);
    }
}

void MovementEffect::Frame() {
    const Vec3 turn = Axis::Forward * (10 * Time::Delta());
    inner->Rotate(turn);
    outer->Rotate(-turn);
}

}  // namespace talvoran
