#include "game/presentation/effects/HideSlowdownAfterLoading.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/presentation/effects/FadeInOut.h"

namespace talvoran {

constexpr float HeldTimeScale = 0.00001f;

void HideSlowdownAfterLoading::Describe(Type<HideSlowdownAfterLoading>& type) {
    type.Field("waitFrames", &HideSlowdownAfterLoading::waitFrames);
}
TALVORAN_COMPONENT(HideSlowdownAfterLoading);

Routine HideSlowdownAfterLoading::Hold() {
    if (FadeInOut::Instance()) FadeInOut::Instance()->Lockblack();
    Time::SetScale(HeldTimeScale);
    holding = true;
    co_await Frames(waitFrames > 0 ? waitFrames : StateKeeper::Instance().waitFramesToUnscale);
    ReleaseTime();
    if (!FadeInOut::Instance()) co_return;
    // In a pause the fade would stand still at black, over the pause menu.
    if (Time::Scale() == 0)
        FadeInOut::Instance()->Clear();
    else
        FadeInOut::Instance()->fadeIn();
}

// A pause that began meanwhile keeps its own time scale.
void HideSlowdownAfterLoading::ReleaseTime() {
    if (std::exchange(holding, false) && Time::Scale() == HeldTimeScale) Time::SetScale(1);
}

}  // namespace talvoran
