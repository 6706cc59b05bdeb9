#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/profile/MissionResult.h"

namespace talvoran {

/// The scene that a landing mission names: it opens an attempt that carries the reward, and goes on to the runway or
/// the carrier, whichever suits the player's aircraft.
class PassThrough : public Component {
public:
    Difficult difficult = Difficult::EASY;
    std::string customName;
    int reward = 30000;
    float waitToStart = 0.1f;  ///< seconds

    void Finish();

    static void Describe(Type<PassThrough>& type);

private:
    void Started() override;
};

}  // namespace talvoran
