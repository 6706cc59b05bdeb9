#pragma once

#include <string>

#include <glm/mat4x4.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/system/List.h"

namespace talvoran {

/// A source of the two steering values, each from -1 to 1.
class AxisMethod {
public:
    float x = 0, y = 0;

    virtual ~AxisMethod() = default;
    virtual void Setup() = 0;
    /// Samples the device once.
    virtual void Update() = 0;
};

/// Steers by tilting the device away from the attitude in which it was calibrated. It gives 0 until it has been.
class Acelerometer : public AxisMethod {
public:
    float acelerometerUpdateInterval = 1.f / 60;  ///< seconds
    float lowPassKernelWidthInSeconds = 0.2f;

    void Setup() override;
    void Update() override;
    /// Takes the present forward tilt as level.
    void CalibrateAccelerometer();
    void SaveCalibrationMatrix() const;
    void LoadCalibrationMatrix();
    Vec3 GetCalibrated() const;
    void ClampValues();

private:
    Vec3 values;  ///< the filtered reading
    float lowpassFilterFactor = 0;
    float sensibility = 0;
    glm::mat4 calibrationMatrix{0};
};

/// What a named button does.
struct GameAction {
    std::string btnName;
    Callback onEnter, onExit;

    /// Runs the callback for this frame's press or release.
    void Poll() const;
};

/// Steers by the named axes, and acts on named buttons. Keys are bound to them as well as the pad.
class GamePad : public AxisMethod {
public:
    List<GameAction> actions;

    void Setup() override { actions.clear(); }
    void Update() override;
};

}  // namespace talvoran
