#pragma once

#include "engine/animation/Easing.h"
#include "engine/audio/AudioSource.h"
#include "game/app/parts/NormProgressTime.h"

namespace talvoran {

/// Ramps a sound's pitch, and if asked its volume, as an engine spools up.
class ChangePitch : public Component {
public:
    Ref<AudioSource> source;
    float startPitch = 0, endPitch = 0;
    float startVolume = 0, endVolume = 0;
    float time = 1;  ///< seconds
    bool playOnBegin = false;
    Easing easeFunc = Easing::Linear;

    /// Whichever of the two is called first decides what all later ramps change.
    void SetPitchOverTime() { Ramp(&ChangePitch::SetNormPitch); }
    void SetPitchAndVolumeOverTime() { Ramp(&ChangePitch::SetNormPitchAndVolume); }
    void SetNormPitch(float t) { source->pitch = Lerp(startPitch, endPitch, Ease(easeFunc, t)); }
    void SetNormVolume(float t) { source->volume = Lerp(startVolume, endVolume, Ease(easeFunc, t)); }
    void SetNormPitchAndVolume(float t);
    void ReachedEnd() { SetNormPitch(1); }

    static void Describe(Type<ChangePitch>& type);

private:
    void Ramp(void (ChangePitch::*apply)(float));

    Ref<NormProgressTime> _normProgress;
};

}  // namespace talvoran
