#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class SpriteRenderer;

/// A friendly carrier's life, with a bar of world sprites and her name over it. The mission fails when her points run
/// out.
///
/// The bar's layout counts the sprites' camera's units as pixels: a camera 1440 units tall draws it as large, and as
/// far from the top left, on every screen.
class CarrierController : public Component {
public:
    float totalPoints = 1000;
    Ref<Object> explosion;
    float spriteCoefficient = 0.5f;  ///< sprite units per pixel of the bar's layout
    Ref<Object> nameLabel;           ///< on the sprites' layer: her name, shown over the bar while she floats

    float hitPoints = 0;
    Ref<SpriteRenderer> lifeSprite;

    /// Also for scene wiring: a hit of 0 draws her bar without harming her.
    void DamageReceived(float d);

    static void Describe(Type<CarrierController>& type);

private:
    void Started() override { hitPoints = totalPoints; }
    void DrawLifeBar();
    void Die();
};

}  // namespace talvoran
