/*
 * Turns raw accelerometer or pad readings into the x and y that both steering sources share. The
 * tilt path rotates the reading by a stored calibration matrix, smooths it, scales it and clamps
 * it; the pad path copies two named axes and then polls its buttons for callbacks.
 */
#include "game/presentation/input/AxisMethod.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "game/app/StateKeeper.h"

namespace talvoran {

namespace {

std::string MatrixKey(int row, int column) { return Format("AccelCalMatrix{0}{1}", row, column); }

}  // namespace

void Acelerometer::Setup() {
    // With the defaults this is (1/60) / 0.2, about 0.083, so each update closes roughly a twelfth
    // of the gap to the new reading.
    lowpassFilterFactor = acelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    sensibility = StateKeeper::Instance().sensitivity;
    LoadCalibrationMatrix();
    // Starting the filter at the present reading spares the steering a slow climb from zero.
    values = GetCalibrated();
}

void Acelerometer::Update() {
    values = Lerp(values, GetCalibrated(), lowpassFilterFactor);
    x = sensibility * values.x;
    y = -sensibility * values.z;
    ClampValues();
}

void Acelerometer::CalibrateAccelerometer() {
    const Vec3 reading = Input::Acceleration();
    // Leaving x out of the reading keeps a sideways lean from being calibrated away.
    calibrationMatrix = glm::mat4_cast(Inverse(FromToRotation(-Axis::Up, {0, reading.y, reading.z})));
}

void Acelerometer::SaveCalibrationMatrix() const {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            Preferences::SetFloat(MatrixKey(row, column), calibrationMatrix[column][row]);
}

void Acelerometer::LoadCalibrationMatrix() {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            calibrationMatrix[column][row] = Preferences::GetFloat(MatrixKey(row, column));
}

Vec3 Acelerometer::GetCalibrated() const { return glm::mat3(calibrationMatrix) * Input::Acceleration(); }

void Acelerometer::ClampValues() {
    x = Clamp(x, -1.f, 1.f);
    y = Clamp(y, -1.f, 1.f);
}

void GameAction::Poll() const {
    if (onEnter && Input::Pressed(btnName))
        onEnter();
    else if (onExit && Input::Released(btnName))
        onExit();
}

void GamePad::Update() {
    x = Input::Axis("Horizontal");
    y = Input::Axis("Vertical");
    for (const GameAction& action : actions) action.Poll();
}

}  // namespace talvoran
