#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/canvas/Pointer.h"

namespace talvoran {

class Image;
class ScrollView;
class Texture;

/// A button that reports both press and release, and shows another picture in between.
class UIStateBtn : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<Image> targetImage;
    Asset<Texture> normal, pressed;
    Event<> onDown, onUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    static void Describe(Type<UIStateBtn>& type);

private:
    void Started() override;
};

/// Moves a scroll view for as long as it is held.
class ScrollButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<ScrollView> ScrollRect;
    Vec2 Speed;  ///< normalised positions per second

    bool IsScrolling() const { return scrolling.IsRunning(); }
    void StartScrolling();
    void StopScrolling() { scrolling.Stop(); }
    void OnPointerDown(const PointerEvent&) override { StartScrolling(); }
    void OnPointerUp(const PointerEvent&) override { StopScrolling(); }

    static void Describe(Type<ScrollButton>& type);

private:
    void Disabled() override { StopScrolling(); }
    Routine Scroll();

    RoutineHandle scrolling;
};

}  // namespace talvoran
