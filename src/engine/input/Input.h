#pragma once

#include <span>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace talvoran {

struct Bindings;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    int fingerId = 0;  ///< the lowest number that was free when it began
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};      ///< pixels from the bottom left
    Vec2 movement{};      ///< pixels since the previous frame
    float deltaTime = 0;  ///< real seconds that the movement took

    /// Ended or cancelled: this is its last frame.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The state of the player's devices, fixed for the length of a frame. `Pressed` and `Released` are true for every
/// reader during one frame, and never in the same one.
class Input {
public:
    /// Oldest first. The mouse wheel shows as two fingers that pinch far above the screen, where they press nothing.
    static std::span<const Touch> Touches();

    /// The primary pointer: the mouse, or the finger that touched first.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();
    /// Notches that the wheel turned in this frame, positive away from the user.
    static float Wheel();

    static bool Held(Key key);
    static bool Pressed(Key key);
    static bool Released(Key key);
    /// Escape, or the pad's back button.
    static bool BackPressed() { return Pressed(Key::Escape); }
    static bool BackReleased() { return Released(Key::Escape); }

    /// Buttons and axes by the names of platform.json. An unknown name is an error.
    static bool Held(std::string_view button);
    static bool Pressed(std::string_view button);
    static bool Released(std::string_view button);
    /// -1 to 1 for keys and sticks, exactly 0 at rest; scaled movement in this frame for "Mouse X" and "Mouse Y".
    static float Axis(std::string_view axis);

    /// In g; (0, -1, 0) for a device held upright, and without a sensor.
    static Vec3 Acceleration();
    /// Whether anything reports the tilt: the device's own accelerometer, or the motion sensor of a pad.
    static bool HasTiltSensor();

    /// A locked cursor is hidden, stays at the centre of the screen, and still feeds the mouse axes.
    static void LockCursor(bool locked);
    static bool IsCursorLocked();

    /// The window or a test queues events here, and the engine takes them in when the next frame begins.
    static void Post(const InputEvent& event);
    static const Bindings& CurrentBindings();
};

}  // namespace talvoran
