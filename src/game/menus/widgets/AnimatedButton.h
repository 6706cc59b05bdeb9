#pragma once

#include "engine/ui/canvas/Button.h"

namespace talvoran {

class Image;
struct PointerEvent;

/// A button that gives way under the finger, and can hold its click back until it has sprung up again.
class AnimatedButton : public Button {
public:
    float animStartSpeed = 30, animEndSpeed = 30;  ///< animation lengths per second
    bool useScale = false;
    bool waitForAnim = false;
    bool scaleTarget = false;  ///< scales the target graphic instead of its own object
    Vec3 onPressedScale{1};
    Ref<Image> onDownImage;  ///< shown only while pressed

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Type<AnimatedButton>& type);

private:
    void Started() override;
    void Disabled() override;
    void Frame() override;
    void Animate(bool press);
    void Finish();

    /// The button that holds a click back. Until it lets go, no animated button follows the pointer.
    static inline Ref<AnimatedButton> waitingForAnimEnd;

    Ref<Object> transf;
    Vec3 startingSize{1}, startAnimSize{1}, targetSize{1};
    float t = 0;
    bool animating = false, downAnim = false;
};

}  // namespace talvoran
