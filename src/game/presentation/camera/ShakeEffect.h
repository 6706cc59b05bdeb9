#pragma once

#include <optional>

#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"

namespace talvoran {

class AirplaneCamera;

/// An offset of up to `reach` along each axis.
Vec3 RandomJolt(float reach);

struct ShakeInfo {
    Ref<Object> camTransf;
    float time = 0;      ///< seconds
    float itensity = 0;  ///< the largest offset along each axis
    Easing easeFunc = Easing::Linear;
};

/// Jolts cameras about their resting places, less and less.
class ShakeEffect : public Component {
public:
    std::optional<ShakeInfo> shakeInfo;

    void CameraShake(const AirplaneCamera& c, float seconds, float itensity);
    void CameraShake(Camera& c, float seconds, float itensity);
    /// Plays `shakeInfo`.
    void CameraShakeEasing();

private:
    /// Shared by the shakes that overlap on one camera, so that none takes another's offset for the resting place.
    struct Rest {
        Ref<Object> object;
        Vec3 position;

        bool operator==(const Rest&) const = default;
    };

    void Disabled() override;
    Routine StartShaking(ShakeInfo info);

    List<Rest> rests;  ///< one for each running shake
};

}  // namespace talvoran
