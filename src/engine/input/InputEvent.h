#pragma once

#include <cstdint>
#include <variant>

#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace talvoran {

/// What devices report, in terms that depend on no library. Positions are logical pixels from the bottom left.
struct KeyEvent {
    Key key;
    bool down;
};

struct FingerEvent {
    enum class Action { Down, Move, Up };
    std::int64_t finger;  ///< the device's own number for it, not negative
    Action action;
    Vec2 position;
};

struct MouseMoveEvent {
    Vec2 position;
    Vec2 movement;  ///< also reported while the cursor is locked
};

struct WheelEvent {
    float notches;  ///< positive away from the user
};

struct PadAxisEvent {
    PadAxis axis;
    float value;  ///< -1 to 1
};

struct TiltEvent {
    Vec3 acceleration;  ///< in g
};

/// How many tilt sensors are open now: the device's own, and those of pads. Without one, the tilt stays upright.
struct TiltSensorsEvent {
    int count;
};

/// Whatever the pad held is let go.
struct PadRemovedEvent {};

/// Releases may go unreported from here on, so everything is let go and touches are cancelled.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, FingerEvent, MouseMoveEvent, WheelEvent, PadAxisEvent, TiltEvent,
                                TiltSensorsEvent, PadRemovedEvent, FocusLostEvent>;

}  // namespace talvoran
