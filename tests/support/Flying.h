#pragma once

#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "support/Game.h"

namespace talvoran {

/// The fixture for tests of the player's aircraft: the Kestrel, 1000 m over an empty sea, heading north.
class Flying : public Game {
public:
    void TakeOff(const std::string& scene = "test/OpenSea") { TakeOffInto(scene); }
    /// Moves the aircraft to that height and attitude.
    void Place(float height, Vec3 euler = {}) {
        for (Object* object : {&Mover().Owner(), &Motion().Owner()}) {
            object->SetPosition({0, height, 0});
            object->SetEuler(euler);
        }
    }

    MoverController& Mover() { return *MoverController::Instance(); }
    AirplaneMotion& Motion() { return *AirplaneMotion::Instance(); }
    /// Pitch, heading and roll, each within half a turn of 0.
    Vec3 Attitude() {
        const Vec3 euler = Mover().Owner().Euler();
        return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z)};
    }
};

}  // namespace talvoran
