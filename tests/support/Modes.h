#pragma once

#include "support/Play.h"

namespace talvoran {

/// Does what each lesson of the open tutorial asks, and tells whether that led back to the title.
bool FlyTutorial(Play& play);
/// Flies through the rings of a course or an approach as they come up, until the condition holds.
bool FlyRings(Play& play, const std::function<bool()>& done, Play::Duration limit);

}  // namespace talvoran
