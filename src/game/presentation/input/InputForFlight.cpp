/*
 * Connects the flight model to the scene's steering input and to the touch joystick by registering
 * an adapter for the FlightControls interface. Without a GameInput in the scene the axes read
 * zero.
 */
#include "game/core/Seam.h"
#include "game/flight/FlightControls.h"
#include "game/presentation/input/GameInput.h"
#include "game/presentation/input/VirtualJoystickRegion.h"

namespace talvoran {

namespace {

/// The flight model reads the scene's input and the touch joystick.
struct InputForFlight final : FlightControls {
    Vec2 Axes() override {
        if (const Ref<GameInput> input = GameInput::Instance()) return {input->horizontal, input->vertical};
        return {};
    }
    Vec2 TouchJoystick() override { return *VirtualJoystickRegion::VJRnormals; }
    void Reset() override {
        if (const Ref<GameInput> input = GameInput::Instance()) input->Reset();
        VirtualJoystickRegion::Reset();
    }
} inputForFlight;
// Registration happens while static objects are initialised; the constant only gives it a place to
// run.
const bool registered = Seam<FlightControls>::Register(inputForFlight);

}  // namespace

}  // namespace talvoran
