/*
 * Covers a scene's first frames with black at a tiny time scale, then restores time and starts the
 * fade. The wait counts frames, so it ends however slowly game time runs.
 */
#include "game/presentation/effects/HideSlowdownAfterLoading.h"

#include <fmt/format.h>

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/app/StateKeeper.h"
#include "game/presentation/effects/FadeInOut.h"

namespace talvoran {

// Differs from a pause's zero, which lets ReleaseTime recognise its own scale.
constexpr float HeldTimeScale = 0.00001f;

void HideSlowdownAfterLoading::Describe(Type<HideSlowdownAfterLoading>& type) {
    type.Field<&HideSlowdownAfterLoading::waitFrames>();
}
TALVORAN_COMPONENT(HideSlowdownAfterLoading);

bool HideSlowdownAfterLoading::Holds() {
    const Ref<HideSlowdownAfterLoading> hold = FindComponent<HideSlowdownAfterLoading>();
    return hold && !hold->over;
}

Routine HideSlowdownAfterLoading::Hold() {
    if (FadeInOut::Instance()) FadeInOut::Instance()->Lockblack();
    Time::SetScale(HeldTimeScale);
    holding = true;
    const int frames = waitFrames > 0 ? waitFrames : StateKeeper::Instance().waitFramesToUnscale;
    co_await Frames(frames);
    // Must precede the fade, which moves in game time and would barely advance at the held scale.
    ReleaseTime();
    over = true;
    Log::Info(fmt::format("The scene fades in after {} frames held", frames));
    if (!FadeInOut::Instance()) co_return;
    // In a pause the fade would stand still at black, over the pause menu.
    if (Time::Scale() == 0)
        FadeInOut::Instance()->Clear();
    else
        FadeInOut::Instance()->fadeIn();
}

// A pause that began meanwhile keeps its own time scale.
void HideSlowdownAfterLoading::ReleaseTime() {
    // Both the end of the hold and destruction come here; clearing the flag makes only the first
    // call count.
    if (std::exchange(holding, false) && Time::Scale() == HeldTimeScale) Time::SetScale(1);
}

}  // namespace talvoran
