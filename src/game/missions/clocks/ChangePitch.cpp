/*
 * Drives a sound from a progress component that it adds to its own object. `Ramp` wires that
 * component up on first use and restarts it on later calls; each change of progress then reaches
 * the setters, which ease it and blend between the start and end values.
 */
#include "game/missions/clocks/ChangePitch.h"

#include "engine/scene/Type.h"

namespace talvoran {

void ChangePitch::Describe(Type<ChangePitch>& type) {
    type.Field<&ChangePitch::source>()
        .Field<&ChangePitch::startPitch>()
        .Field<&ChangePitch::endPitch>()
        .Field<&ChangePitch::startVolume>()
        .Field<&ChangePitch::endVolume>()
        .Field<&ChangePitch::time>()
        .Field<&ChangePitch::playOnBegin>()
        .Field<&ChangePitch::easeFunc>()
        .Operation("SetPitchOverTime", &ChangePitch::SetPitchOverTime)
        .Operation("SetPitchAndVolumeOverTime", &ChangePitch::SetPitchAndVolumeOverTime)
        .Operation("SetNormPitch", &ChangePitch::SetNormPitch)
        .Operation("SetNormVolume", &ChangePitch::SetNormVolume)
        .Operation("SetNormPitchAndVolume", &ChangePitch::SetNormPitchAndVolume);
}
TALVORAN_COMPONENT(ChangePitch);

// With linear easing, pitch 0.5 to 1.5 and volume 0 to 1, a `t` of 0.25 gives pitch 0.75 and
// volume 0.25.
void ChangePitch::SetNormPitchAndVolume(float t) {
    SetNormPitch(t);
    SetNormVolume(t);
}

void ChangePitch::Ramp(void (ChangePitch::*apply)(float)) {
    // Subscribing once keeps handlers from piling up over repeated ramps; `time` is also read only
    // here.
    if (!_normProgress) {
        _normProgress = Owner().Add<NormProgressTime>();
        _normProgress->onChanged.Subscribe(this, apply);
        _normProgress->onReachedOne.Subscribe(this, &ChangePitch::ReachedEnd);
        _normProgress->time = time;
    }
    _normProgress->Begin(false);
    if (playOnBegin) source->Play();
}

}  // namespace talvoran
