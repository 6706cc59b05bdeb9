/*
 * Registers the pause component, which runs its clock inverted to pause and forward to resume. The
 * clock should use unscaled time, or it would slow down with the scale it lowers.
 */
#include "game/app/parts/PauseTime.h"

#include "engine/scene/Type.h"

namespace talvoran {

void PauseTime::Describe(Type<PauseTime>& type) {
    type.Field<&PauseTime::progress>()
        .Operation("Pause", &PauseTime::Pause)
        .Operation("Unpause", &PauseTime::Unpause)
        .Operation("SetTimeScale", &PauseTime::SetTimeScale);
}
TALVORAN_COMPONENT(PauseTime);

}  // namespace talvoran
