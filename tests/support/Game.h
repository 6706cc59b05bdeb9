#pragma once

#include <string>

#include "support/Play.h"

namespace talvoran {

/// Runs the real start-up, and stops in the first frame of the title.
void Boot(Play& play);
/// Starts up as `--scene` does: a profile is current, and if the scene is a mission's, that mission has been chosen.
void BootInto(Play& play, const std::string& scene);
/// Runs through the black hold with which a freshly loaded scene begins.
void WaitOutTheHold(Play& play);
/// Runs until a flight that has just loaded flies: past its hold, with its clock at full pace.
void WaitUntilFlying(Play& play);
/// Starts up into a flight's scene as `--scene` does, and runs until the aircraft flies.
void TakeOffInto(Play& play, const std::string& scene);

/// The fixture for tests of the whole game.
class Game : public Play {
public:
    void Boot() { talvoran::Boot(*this); }
    void BootInto(const std::string& scene) { talvoran::BootInto(*this, scene); }
    void TakeOffInto(const std::string& scene) { talvoran::TakeOffInto(*this, scene); }
};

}  // namespace talvoran
