#include "game/enemies/deaths/CarrierController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MissionInFlight.h"

namespace talvoran {

void CarrierController::Describe(Type<CarrierController>& type) {
    type.Field<&CarrierController::totalPoints>()
        .Range(0, 1000)
        .Field<&CarrierController::explosion>()
        .Field<&CarrierController::spriteCoefficient>()
        .Operation("DamageReceived", &CarrierController::DamageReceived);
}
TALVORAN_COMPONENT(CarrierController);

void CarrierController::DamageReceived(float d) {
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
    const float share = hitPoints / totalPoints;
    const float c = spriteCoefficient;
    const float atlasRow = share < 0.33f ? 144 : share < 0.66f ? 137 : 129;  // red, amber or green
    Object& bar = *Object::Create("_CarrierLifeSprite");
    bar.layer = Seam<FlightDisplay>::Get().SpriteLayer();
    bar.SetPosition({c * (136 - Screen::Width() - (1 - share) * 100), 424, 1});
    lifeSprite = Seam<FlightDisplay>::Get().AddSprite(bar, {share * c * 200, c * 30}, {0, atlasRow, 40, 8}, false);
}

void CarrierController::Die() {
    const Vec3 deck = Owner().Position() + Axis::Up * 10.f;
    for (const float along : {0.f, 80.f, -80.f}) Instantiate(explosion, deck + Owner().Forward() * along, Quat());
    Log::Info("Die CarrierController");
    Seam<MissionInFlight>::Get().MissionFailed();
}

}  // namespace talvoran
