/*
 * Counts time while the component is enabled, so Play and Pause just switch that flag and raise
 * their event, and the count survives a pause.
 */
#include "game/app/parts/Timer.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"

namespace talvoran {

void Timer::Describe(Type<Timer>& type) {
    type.Field<&Timer::onPaused>()
        .Field<&Timer::onPlay>()
        .Operation("Reset", &Timer::Reset)
        .Operation("Pause", &Timer::Pause)
        .Operation("Play", &Timer::Play)
        .Operation("Stop", &Timer::Stop);
}
TALVORAN_COMPONENT(Timer);

void Timer::Pause() {
    SetEnabled(false);
    onPaused();
}

void Timer::Play() {
    SetEnabled(true);
    onPlay();
}

void Timer::Stop() {
    // Pausing comes first, so listeners to onPaused can still read the elapsed time before it is
    // cleared.
    Pause();
    Reset();
}

std::string Timer::FormatFloatTime(float seconds) {
    const int whole = ToInt(seconds);
    // Minutes wrap at the hour: 3675 s is 61 minutes and 15 seconds, and 61 % 60 gives "01:15".
    return Format("{0:D2}:{1:D2}", whole / 60 % 60, whole % 60);
}

}  // namespace talvoran
