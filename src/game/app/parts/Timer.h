#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// A stopwatch in game time.
class Timer : public Component {
public:
    Event<> onPaused, onPlay;

    void Reset() { currTime = 0; }
    void Pause();
    void Play();
    void Stop();
    float CurrentTime() const { return currTime; }
    std::string CurrentTime_MM_SS() const { return FormatFloatTime(currTime); }
    /// 01:15. Hours and fractions are not shown.
    static std::string FormatFloatTime(float seconds);

    static void Describe(Type<Timer>& type);

private:
    void Started() override { Reset(); }
    void Frame() override { currTime += Time::Delta(); }

    float currTime = 0;
};

}  // namespace talvoran
