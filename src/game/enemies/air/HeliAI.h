#pragma once

#include "game/enemies/GunnerAI.h"

namespace talvoran {

/// The helicopter. It swings its body towards the target while it fires; a path follower moves it.
class HeliAI : public GunnerAI {
public:
    Ref<Object> body;

    void OnStart() override;
    void OnFixedUpdate() override;
    void Reactivate() override { StartGunCheck(); }

    static void Describe(Type<HeliAI>& type);
};

}  // namespace talvoran
