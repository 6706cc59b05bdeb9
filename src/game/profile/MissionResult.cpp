/*
 * Copies the control settings that StateKeeper holds into a mission's result, and gives the
 * scheme's name as text.
 */
#include "game/profile/MissionResult.h"

#include "game/app/StateKeeper.h"

namespace talvoran {

void MissionResult::SetControlType() {
    controlType = static_cast<int>(StateKeeper::Instance().mmcontrol);
    advancedControls = StateKeeper::Instance().advancedControls;
}

std::string MissionResult::GetcontrolTypeName() {
    switch (StateKeeper::Instance().mmcontrol) {
        case MovementControl::Accelerometer: return "Accelerometer";
        case MovementControl::TouchPad: return "Touch";
        case MovementControl::GamePad: return "Game Pad";
    }
    // Reached only by a value outside the cases; without a default label, compilers can warn about
    // an enumerator that is not handled.
    return "undefined";
}

}  // namespace talvoran
