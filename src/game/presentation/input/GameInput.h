#pragma once

#include <memory>

#include "engine/scene/SceneSingle.h"
#include "game/presentation/input/AxisMethod.h"

namespace talvoran {

/// Publishes the two steering values of the tilt and pad schemes. In the touch scheme it rests.
class GameInput : public Component, public SceneSingle<GameInput> {
public:
    float horizontal = 0;  ///< -1 to 1, to the right
    float vertical = 0;    ///< -1 to 1, nose down

    /// Builds the source for the scheme that the player has chosen.
    void Setup();
    void SetAcelerometer();
    void Reset() { horizontal = vertical = 0; }
    void CalibrateAccelerometer();

    static void Describe(Type<GameInput>& type);

private:
    void Created() override;
    void Started() override { Setup(); }
    void Frame() override;
    void SetGamePadActions();

    std::unique_ptr<AxisMethod> currentAxis;
};

}  // namespace talvoran
