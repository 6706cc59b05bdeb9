/*
 * Shakes cameras with routines that set a fresh random offset from a remembered resting place at
 * short intervals. Overlapping shakes of one camera share that place through the list of rests,
 * and each puts the camera back when it ends.
 */
#include "game/presentation/camera/ShakeEffect.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/Type.h"
#include "game/presentation/camera/AirplaneCamera.h"

namespace talvoran {

TALVORAN_COMPONENT(ShakeEffect);

Vec3 RandomJolt(float reach) {
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

void ShakeEffect::CameraShake(const AirplaneCamera& c, float seconds, float itensity) {
    CameraShake(*c.cam, seconds, itensity);
}

void ShakeEffect::CameraShake(Camera& c, float seconds, float itensity) {
    StartRoutine("StartShaking", StartShaking({c.Owner(), seconds, itensity}));
}

void ShakeEffect::CameraShakeEasing() {
    if (shakeInfo) StartRoutine("StartEasingShake", StartShaking(*shakeInfo));
}

// With linear easing, a shake of 0.1 seconds and strength 1 reaches 1, 0.8, 0.6 and so on. A time
// of zero skips the loop, and with it the division. The object is tested again after each wait
// because it may be gone by then.
Routine ShakeEffect::StartShaking(ShakeInfo info) {
    constexpr float Interval = 0.02f;
    const auto shared = std::ranges::find(rests, info.camTransf, &Rest::object);
    const Rest rest = shared != rests.end() ? *shared : Rest{info.camTransf, info.camTransf->LocalPosition()};
    rests.push_back(rest);
    for (float remaining = info.time; remaining > 0 && rest.object; remaining -= Interval) {
        const float reach = info.itensity * Ease(info.easeFunc, remaining / info.time);
        rest.object->SetLocalPosition(rest.position + RandomJolt(reach));
        co_await Seconds(Interval);
    }
    if (rest.object) rest.object->SetLocalPosition(rest.position);
    rests.Remove(rest);
}

// Stopped routines never reach their own restoring line, so their cameras are put back here.
void ShakeEffect::Disabled() {
    StopAllRoutines();
    for (const Rest& rest : std::exchange(rests, {}))
        if (rest.object) rest.object->SetLocalPosition(rest.position);
}

}  // namespace talvoran
