#pragma once

#include "game/app/parts/NormProgressTime.h"

namespace talvoran {

/// Eases time down to a stop and up again. The scene wires the clock's value to `SetTimeScale`.
class PauseTime : public Component {
public:
    Ref<NormProgressTime> progress;

    void Pause() { progress->Begin(true); }
    void Unpause() { progress->Begin(false); }
    /// The clock's last value lies past its end.
    void SetTimeScale(float t) { Time::SetScale(Clamp01(t)); }

    static void Describe(Type<PauseTime>& type);
};

}  // namespace talvoran
