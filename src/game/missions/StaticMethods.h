#pragma once

#include "engine/scene/Routine.h"

namespace talvoran::StaticMethods {

/// Closes a mission: stores the outcome, plays the last radio line, and ends the stage `t` seconds later.
Routine Die(float t, bool win);

}  // namespace talvoran::StaticMethods
