/*
 * Keeps a carrier's remaining points and turns each hit into either a freshly drawn life bar or
 * her death. Every hit that counts discards the old bar sprite; then DrawLifeBar builds a new one
 * from the share of points left, or Die sets off the explosions and fails the mission.
 */
#include "game/enemies/deaths/CarrierController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MissionInFlight.h"

namespace talvoran {

void CarrierController::Describe(Type<CarrierController>& type) {
    type.Field<&CarrierController::totalPoints>()
        .Range(0, 1000)
        .Field<&CarrierController::explosion>()
        .Field<&CarrierController::spriteCoefficient>()
        .Field<&CarrierController::nameLabel>()
        .Operation("DamageReceived", &CarrierController::DamageReceived);
}
TALVORAN_COMPONENT(CarrierController);

void CarrierController::DamageReceived(float d) {
    // Once the points are used up, later hits stop here, so Die runs only once.
    if (hitPoints <= 0) return;
    hitPoints -= d;
    if (lifeSprite) lifeSprite->Owner().Destroy();
    lifeSprite = nullptr;
    if (hitPoints > 0)
        DrawLifeBar();
    else
        Die();
}

void CarrierController::DrawLifeBar() {
    // With 500 of 1000 points and a coefficient of 0.5, the share is 0.5: the amber row 137 and a
    // bar 50 units wide instead of 100.
    const float share = hitPoints / totalPoints;
    const float c = spriteCoefficient;
    const float atlasRow = share < 0.33f ? 144 : share < 0.66f ? 137 : 129;  // red, amber or green
    FlightDisplay& display = Seam<FlightDisplay>::Get();
    const Vec3 place{0, 424, 1};
    Object& bar = *Object::Create("_CarrierLifeSprite");
    bar.layer = display.SpriteLayer();
    // The sprite is placed by its centre, so the centre moves left by half of the lost width. At
    // half life that is 25 units for a loss of 50, and the left end stays put.
    bar.SetPosition({c * (136 - display.SpriteScreenWidth(place) - (1 - share) * 100), place.y, place.z});
    const Vec2 size{share * c * 200, c * 30};
    lifeSprite = display.AddSprite(bar, size, {0, atlasRow, 40, 8}, false);
    // The bar shortens towards its left end, where her name starts.
    if (nameLabel) {
        const Vec3 barTopLeft{bar.Position().x - size.x / 2, place.y + size.y / 2, place.z};
        nameLabel->SetPosition(barTopLeft + Axis::Up * (c * 8));
        nameLabel->SetActive(true);
    }
}

void CarrierController::Die() {
    // DamageReceived has already removed the bar, so only the name is left to hide.
    if (nameLabel) nameLabel->SetActive(false);
    const Vec3 deck = Owner().Position() + Axis::Up * 10.f;
    for (const float along : {0.f, 80.f, -80.f}) Instantiate(explosion, deck + Owner().Forward() * along, Quat());
    Log::Info("Die CarrierController");
    Seam<MissionInFlight>::Get().MissionFailed();
}

}  // namespace talvoran
