/*
 * Animates a button between its resting and pressed scale, and can hold a click until the release
 * animation is over. Pointer down and up start an animation, `Frame` advances it, and `Finish`
 * delivers the held click. The static `waitingForAnimEnd` is shared by all animated buttons, so
 * while one holds a click, presses on the others are ignored.
 */
#include "game/menus/widgets/AnimatedButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Pointer.h"

namespace talvoran {

void AnimatedButton::Describe(Type<AnimatedButton>& type) {
    type.Base<Button>()
        .Field<&AnimatedButton::animStartSpeed>()
        .Field<&AnimatedButton::animEndSpeed>()
        .Field<&AnimatedButton::useScale>()
        .Field<&AnimatedButton::waitForAnim>()
        .Field<&AnimatedButton::scaleTarget>()
        .Field<&AnimatedButton::onPressedScale>()
        .Field<&AnimatedButton::onDownImage>();
}
TALVORAN_COMPONENT(AnimatedButton);

void AnimatedButton::Started() {
    waitingForAnimEnd = nullptr;
    transf = scaleTarget ? targetGraphic->Owner() : Owner();
    startingSize = transf->LocalScale();
    if (onDownImage) onDownImage->SetEnabled(false);
}

void AnimatedButton::Disabled() {
    Button::Disabled();
    // Lets go only of its own hold; a click held by another button must survive.
    if (waitingForAnimEnd.Get() == this) waitingForAnimEnd = nullptr;
}

void AnimatedButton::OnPointerDown(const PointerEvent& event) {
    if (waitingForAnimEnd) return;
    Button::OnPointerDown(event);
    Animate(true);
}

void AnimatedButton::OnPointerUp(const PointerEvent& event) {
    if (waitingForAnimEnd) return;
    Button::OnPointerUp(event);
    Animate(false);
}

void AnimatedButton::OnPointerClick(const PointerEvent& event) {
    if (!waitForAnim)
        Button::OnPointerClick(event);
    else if (!waitingForAnimEnd && animating)
        waitingForAnimEnd = this;
}

void AnimatedButton::Animate(bool press) {
    if (!transf) return;
    t = 0;
    animating = true;
    downAnim = press;
    // A press starts from the resting scale even if the last release was cut short, while a
    // release starts from wherever the press had got to.
    if (press) transf->SetLocalScale(startingSize);
    startAnimSize = transf->LocalScale();
    targetSize = press ? onPressedScale : startingSize;
    if (onDownImage) onDownImage->SetEnabled(press);
}

void AnimatedButton::Frame() {
    if (Input::BackReleased()) waitingForAnimEnd = nullptr;
    if (!animating) return;
    // Unscaled time keeps buttons moving while game time is stopped. At speed 30, `t` reaches 1
    // after 1/30 s.
    t += (downAnim ? animStartSpeed : animEndSpeed) * Time::UnscaledDelta();
    if (useScale) transf->SetLocalScale(Lerp(startAnimSize, targetSize, t));
    if (t >= 1) Finish();
}

void AnimatedButton::Finish() {
    // Read before the next line clears `downAnim`, since only the end of a release may deliver the
    // click.
    const bool clicks = !downAnim && waitingForAnimEnd.Get() == this;
    animating = downAnim = false;
    if (!clicks) return;
    waitingForAnimEnd = nullptr;
    Button::OnPointerClick({});
}

}  // namespace talvoran
