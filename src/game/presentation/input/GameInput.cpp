/*
 * Owns the steering source for the chosen scheme and copies its values out each frame. Setup picks
 * the source when the component starts; enabling or disabling the component then decides whether
 * it is sampled. Calibration goes through here too, since it needs the tilt source that is in use.
 */
#include "game/presentation/input/GameInput.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/presentation/input/FlightActions.h"

namespace talvoran {

void GameInput::Describe(Type<GameInput>& type) {
    type.Operation("Setup", &GameInput::Setup)
        .Operation("SetAcelerometer", &GameInput::SetAcelerometer)
        .Operation("Reset", &GameInput::Reset)
        .Operation("CalibrateAccelerometer", &GameInput::CalibrateAccelerometer);
}
TALVORAN_COMPONENT(GameInput);

void GameInput::Created() { (void)RegisterOrDestroy(); }

void GameInput::Setup() {
    switch (StateKeeper::Instance().mmcontrol) {
        case MovementControl::Accelerometer: return SetAcelerometer();
        case MovementControl::GamePad: return SetGamePadActions();
        // A disabled component gets no more frames, so values left from another scheme would stay
        // in force without the reset.
        case MovementControl::TouchPad: SetEnabled(false); return Reset();
    }
}

void GameInput::SetAcelerometer() {
    SetEnabled(true);
    currentAxis = std::make_unique<Acelerometer>();
    currentAxis->Setup();
}

void GameInput::SetGamePadActions() {
    auto pad = std::make_unique<GamePad>();
    // Without an object named Player the pad gets no actions and is not sampled.
    const bool hasPlayer = bool(Object::Find("Player"));
    if (hasPlayer) pad->actions = FlightActions::Standard();
    currentAxis = std::move(pad);
    SetEnabled(hasPlayer);
}

void GameInput::Frame() {
    if (!currentAxis) return;
    currentAxis->Update();
    horizontal = currentAxis->x;
    vertical = currentAxis->y;
}

void GameInput::CalibrateAccelerometer() {
    if (!currentAxis) return;
    auto* tilt = dynamic_cast<Acelerometer*>(currentAxis.get());
    if (!tilt) return Log::Error("Cannot calibrate: the aircraft is not steered by tilt");
    tilt->CalibrateAccelerometer();
    tilt->SaveCalibrationMatrix();
    // Samples at once, so the new calibration already acts on the published values, though only by
    // one filter step.
    Frame();
    StateKeeper::Instance().calibAccelThisSession = true;
}

}  // namespace talvoran
