#include "game/presentation/input/DesktopControls.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/app/Utilities.h"
#include "game/presentation/input/FlightActions.h"
#include "game/presentation/input/GameInput.h"

namespace talvoran {

// After `GameInput` has sampled its own source, and before the flight model reads it.
void DesktopControls::Describe(Type<DesktopControls>& type) { type.Order(1); }
TALVORAN_COMPONENT(DesktopControls);

void DesktopControls::Created() {
    pad.actions = FlightActions::Standard();
    rocket = FlightActions::Rocket();
}

void DesktopControls::Frame() {
    rocket.Poll();
    // In the pad scheme `GameInput` reads all the rest itself.
    if (StateKeeper::Instance().mmcontrol == MovementControl::GamePad) return;

    pad.Update();
    GameInput& input = *GameInput::Instance();
    if (!input.IsEnabled()) input.Reset();
    input.horizontal = MathUtils::MaxAbs(pad.x, input.horizontal);
    input.vertical = MathUtils::MaxAbs(pad.y, input.vertical);
}

}  // namespace talvoran
