#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// The speed tunnel: two counter-rotating sets of streaks that rush by faster during a boost.
class MovementEffect : public Component, public SceneSingle<MovementEffect> {
public:
    Ref<Object> inner, outer;
    std::string animName;
    float startSpeed = 1, maxSpeed = 3;  ///< of the clip

    /// `spd` is the boost's progress, 0 to 1.
    void SetSpeed(float spd);
    void AddSpeed(float spd);

    static void Describe(Type<MovementEffect>& type);

private:
    void Created() override;
    void Started() override { SetSpeed(0); }
    void Frame() override;
};

}  // namespace talvoran
