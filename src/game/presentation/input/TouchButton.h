#pragma once

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Event.h"

namespace talvoran {

template <class T>
class Type;

/// A button for screens of the immediate GUI. A touch that begins on it presses it; lifting or sliding off releases it.
class TouchButton {
public:
    Rect rect;  ///< where it is drawn, in pixels from the top left
    Rect area;  ///< where it reacts, in pixels from the bottom left
    Asset<Texture> onNormal, onPressed;
    Asset<Texture> onActive;  ///< drawn over it while it is pressed
    Asset<Texture> texture;   ///< drawn now; when absent, `onNormal`
    Callback onEnter, onExit;
    bool pressed = false;

    TouchButton() = default;
    /// `place` is in pixels from the top left, and sets only `area`.
    TouchButton(const Rect& place, Asset<Texture> normal, Asset<Texture> pressedPicture);

    void SetRectAndArea(const Rect& rct);
    void SetArea();
    void CheckTouch(const Touch& tch);
    void Draw(int depth = 0, Color tint = {}) const;
    /// For a `Gui` hook. Only the first touch counts.
    void CheckAndDrawOnGUI(int depth = 0, Color tint = {});
    void Reset() { texture = onNormal; }

    static void Describe(Type<TouchButton>& type);

private:
    int fingerId = 0;
};

}  // namespace talvoran
