#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace talvoran {

class SpriteRenderer;
struct Touch;

/// A touch area in the world, spanned by two corners as the main camera sees them. Its owner hands it the touches.
class Button3D : public Component {
public:
    using TouchEvent = Callback;

    Ref<Object> c00, c11;  ///< top left and bottom right
    Ref<Object> model;
    bool hideOnOut = false;                  ///< hides the model while the area is left of the screen or above it
    Ref<SpriteRenderer> selectedSptRend;     ///< shown while pressed
    float cornersDeadAreaPercentage = 0.1f;  ///< share of the screen's width, at each side, that takes no press

    // While it runs.
    TouchEvent onEnter, onBecameVisible, onBecameInvisible;
    TouchEvent onExit;  ///< the finger has lifted or slid off

    void CheckTouch(const Touch& touch);
    bool IsVisible() const { return isVisible; }
    /// In pixels from the bottom left.
    const Rect& ScreenRect() const { return rect; }

    static void Describe(Type<Button3D>& type);

private:
    void Frame() override;
    void Disabled() override { SetPressed(false); }
    void BecameVisible() override;
    void BecameInvisible() override;
    void SetPressed(bool down);

    Rect rect;
    int fingerId = 0;
    bool pressed = false, isVisible = false;
};

/// Tells when the renderer on its object has left the view of every camera.
class HideWhenInvisible : public Component {
public:
    using HideEvent = Callback;

    HideEvent onHide;

private:
    void BecameInvisible() override;
};

/// Keeps its object turned toward a target.
class LookAtTarget : public Component {
public:
    Ref<Object> target;
    bool lookToMainCamera = false;
    bool lookAtTag = false;
    std::string lookTag;

    static void Describe(Type<LookAtTarget>& type);

private:
    void Started() override;
    void Frame() override;
};

}  // namespace talvoran
