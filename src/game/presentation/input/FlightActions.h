#pragma once

#include "game/presentation/input/AxisMethod.h"

namespace talvoran::FlightActions {

/// Cannon, pause, boost, weapons, cameras and map. Presses count only while the player is flying; releases always
/// arrive, so that nothing stays held.
List<GameAction> Standard();
GameAction Rocket();

}  // namespace talvoran::FlightActions
