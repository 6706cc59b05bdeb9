/*
 * Blends an object's local scale between two values over time. Scale rewinds the clock and enables
 * the component, Frame advances it, and the end of a run either disables the component or turns
 * the direction round for the next one.
 */
#include "game/presentation/effects/SimpleScale.h"

#include "engine/scene/Type.h"

namespace talvoran {

void SimpleScale::Describe(Type<SimpleScale>& type) {
    type.Field<&SimpleScale::startScale>()
        .Field<&SimpleScale::endScale>()
        .Field<&SimpleScale::totalTime>()
        .Field<&SimpleScale::loop>()
        .Field<&SimpleScale::runOnStart>()
        .Field<&SimpleScale::inverted>()
        .Field<&SimpleScale::target>()
        .Operation("Scale", &SimpleScale::Scale);
}
TALVORAN_COMPONENT(SimpleScale);

void SimpleScale::Created() {
    if (!target) target = Owner();
    SetEnabled(false);
}

void SimpleScale::Started() {
    if (runOnStart) Scale();
}

void SimpleScale::Scale() {
    if (!target) return Log::Error("Target is null. Cant scale.");
    currTime = 0;
    SetEnabled(true);
}

void SimpleScale::Frame() {
    currTime += Time::Delta();
    // Reaching totalTime gives exactly 1, so the end scale is hit without overshoot. A totalTime
    // of 0 also lands here and finishes in one frame without a division.
    const float t = currTime < totalTime ? currTime / totalTime : 1;
    target->SetLocalScale(Lerp(startScale, endScale, inverted ? 1 - t : t));
    if (t < 1) return;
    currTime = 0;
    if (loop)
        inverted = !inverted;
    else
        SetEnabled(false);
}

}  // namespace talvoran
