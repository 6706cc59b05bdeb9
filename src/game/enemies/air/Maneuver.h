#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class AirplaneAI;

/// A piece of flying that steers a dogfighter for a while, and calls back when it is done.
class Maneuver : public Component {
public:
    Ref<AirplaneAI> airplane;

    virtual void StartManouver(Callback onDone);

protected:
    virtual Routine Maneuvering() = 0;

    Callback callback;
};

/// A steady climb.
class Maneuver_GainAltitude : public Maneuver {
public:
    float desiredAltitude = 2000;  ///< metres

    static void Describe(Type<Maneuver_GainAltitude>& type);

private:
    Routine Maneuvering() override;
};

}  // namespace talvoran
