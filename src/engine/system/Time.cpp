/*
 * Moves the clocks by the seconds that the engine passes in, then lets pairs of BeginStep and
 * EndStep bring physics up to game time in fixed steps. While a step is open, the current game
 * time and the deltas are those of the step, not of the frame.
 */
#include "engine/system/Time.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/system/PerRun.h"

namespace talvoran::Time {
namespace {

/// A longer stall is cut short rather than caught up.
constexpr double LongestFrame = 0.1;
// A double beside the float StepLength, whose rounding error would grow with the number of steps.
constexpr double ExactStepLength = 0.02;

struct Clocks {
    double game = 0;
    double unscaled = 0;
    double real = 0;
    double calendarAtStart = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    int frames = 0;
    int steps = 0;
    bool inStep = false;

    // Multiplied from the count, not summed, so rounding does not pile up.
    double LastStep() const { return steps * ExactStepLength; }
};
PerRun<Clocks> clocks;

}  // namespace

float Now() { return static_cast<float>(ExactNow()); }
double ExactNow() { return clocks->inStep ? clocks->LastStep() : clocks->game; }
float Delta() { return clocks->inStep ? StepLength : clocks->delta; }
float Scale() { return clocks->scale; }
// NaN fails the comparison and so counts as 0.
void SetScale(float scale) { clocks->scale = scale > 0 ? std::min(scale, 100.f) : 0; }
float Unscaled() { return static_cast<float>(clocks->unscaled); }
float UnscaledDelta() { return clocks->inStep ? StepLength : clocks->unscaledDelta; }
double Real() { return clocks->real; }
double Calendar() { return clocks->calendarAtStart + clocks->real; }
void SetCalendar(double seconds) { clocks->calendarAtStart = seconds - clocks->real; }
int FrameCount() { return clocks->frames; }
int StepCount() { return clocks->steps; }
bool InStep() { return clocks->inStep; }
float StepFraction() { return Clamp01(static_cast<float>((clocks->game - clocks->LastStep()) / ExactStepLength)); }

void PassRealTime(double seconds) { clocks->real += seconds; }

void BeginFrame(double realSeconds) {
    PassRealTime(realSeconds);
    // A stall of 0.5 s moves the real clock by 0.5 but the game by 0.1 at scale 1, which is five
    // steps.
    const double seconds = std::min(realSeconds, LongestFrame);
    ++clocks->frames;
    clocks->unscaled += seconds;
    clocks->game += seconds * clocks->scale;
    clocks->unscaledDelta = static_cast<float>(seconds);
    clocks->delta = static_cast<float>(seconds * clocks->scale);
}

bool BeginStep() {
    // The small allowance keeps rounding from delaying a step that is due exactly now.
    if (clocks->scale == 0 || clocks->LastStep() + ExactStepLength > clocks->game + 1e-9) return false;
    ++clocks->steps;
    return clocks->inStep = true;
}

void EndStep() { clocks->inStep = false; }

}  // namespace talvoran::Time
