#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// A missile that a scene makes from a template. It follows the player without fail until it touches something.
class MissileGuided : public Component {
public:
    float speed = 0;  ///< m/s
    float damage = 0;
    Ref<Object> explosion;

    Ref<Object> target;
    bool follow = false;

    void Detonate();

    static void Describe(Type<MissileGuided>& type);

private:
    void Started() override;
    void Frame() override;
    void TriggerEntered(Collider& other) override;

    bool hitted = false;
};

}  // namespace talvoran
