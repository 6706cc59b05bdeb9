#pragma once

#include "engine/math/Math.h"

namespace talvoran {

/// The stick that the player flies with, as the input layer publishes it. The presentation implements it (see `Seam`).
class FlightControls {
public:
    /// -1 to 1 on each axis: to the right, and nose down. Centred without the scene's input.
    virtual Vec2 Axes() = 0;
    /// The touch joystick's knob, as a share of its reach.
    virtual Vec2 TouchJoystick() = 0;
    /// Centres both, as when the player lets go.
    virtual void Reset() = 0;

protected:
    ~FlightControls() = default;
};

}  // namespace talvoran
