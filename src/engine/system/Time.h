#pragma once

/// The clocks, in seconds. They move only when the engine begins a frame, so tests drive all of them.
namespace talvoran::Time {

inline constexpr float StepLength = 0.02f;

/// Game time since the process began. Inside a physics step, the time of that step.
float Now();
double ExactNow();
/// The game time that this frame covers, or the step length inside a physics step.
float Delta();
float Scale();
/// 0 stops the physics steps and game time while frames go on. Negative values count as 0.
void SetScale(float scale);

/// Like game time, but never slowed or paused.
float Unscaled();
float UnscaledDelta();
/// Time on the wall since the process began, with stalls and suspensions.
double Real();
/// Seconds since 1970, UTC.
double Calendar();
void SetCalendar(double seconds);

int FrameCount();
int StepCount();
bool InStep();
/// How far this frame lies between the last physics step and the next, 0..1.
float StepFraction();

// For the engine's loop.
void BeginFrame(double realSeconds);
void PassRealTime(double seconds);
/// Enters the next physics step, if one is due.
bool BeginStep();
void EndStep();

}  // namespace talvoran::Time
