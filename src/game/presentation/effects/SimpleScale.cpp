#include "game/presentation/effects/SimpleScale.h"

#include "engine/scene/Type.h"

namespace talvoran {

void SimpleScale::Describe(Type<SimpleScale>& type) {
    type.Field("startScale", &SimpleScale::startScale)
        .Field("endScale", &SimpleScale::endScale)
        .Field("totalTime", &SimpleScale::totalTime)
        .Field("loop", &SimpleScale::loop)
        .Field("runOnStart", &SimpleScale::runOnStart)
        .Field("inverted", &SimpleScale::inverted)
        .Field("target", &SimpleScale::target)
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
