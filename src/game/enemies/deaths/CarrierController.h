#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class SpriteRenderer;

/// A friendly carrier's life, with a bar of world sprites. The mission fails when it runs out.
class CarrierController : public Component {
public:
    float totalPoints = 1000;
    Ref<Object> explosion;
    float spriteCoefficient = 0.5f;  ///< world units per pixel

    float hitPoints = 0;
    Ref<SpriteRenderer> lifeSprite;

    void DamageReceived(float d);

    static void Describe(Type<CarrierController>& type);

private:
    void Started() override { hitPoints = totalPoints; }
    void DrawLifeBar();
    void Die();
};

}  // namespace talvoran
