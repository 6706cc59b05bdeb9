#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

struct Touch;

/// Draws a picture above the canvases.
class GUITexture : public Component {
public:
    Color color;
    Rect pixelInset;  ///< pixels from the bottom left
    Asset<Texture> texture;
    int depth = 0;  ///< lower is on top

    static void Describe(Type<GUITexture>& type);

private:
    void Gui() override;
};

/// The floating joystick: a touch in the left half of the screen places its base, and dragging moves its knob.
class VirtualJoystickRegion : public Component, public SceneSingle<VirtualJoystickRegion> {
public:
    static inline PerRun<Vec2> VJRvector;   ///< pixels from the base to the knob
    static inline PerRun<Vec2> VJRnormals;  ///< the same as a share of the knob's reach

    Color activeColor, inactiveColor;
    Asset<Texture> joystick2D, background2D;

    Ref<GUITexture> joystick, background;
    float length = 0;  ///< pixels that the knob can travel

    /// Lets go of the finger, if the scene has a joystick.
    static void Reset();
    void OnPause() { Show(false); }
    void OnUnpause() { Show(true); }
    void EnableJoystick() { Listen(true); }
    void DisableJoystick() { Listen(false); }
    /// Sets the knob's reach from the sensitivity option.
    void CalcLength();

    static void Describe(Type<VirtualJoystickRegion>& type);

private:
    void Started() override;
    void Frame() override;

    void Show(bool on);
    void Listen(bool on);
    void ResetJoystick();
    void Capture();
    void Track(const Touch& touch);

    Vec2 origin, position;  ///< of the base and the knob, in pixels from the bottom left
    int size = 0;           ///< pixels along the screen's shorter side
    int fingerID = -1;
    float tapTimer = 0;  ///< seconds for which the base stays lit after a release
    bool enable = false;
};

}  // namespace talvoran
