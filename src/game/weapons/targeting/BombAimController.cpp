/*
 * Keeps a ground mark ahead of the player by casting a ray straight down from high above that
 * spot, in each step while a bomb is selected. BombController reads the mark's position at release
 * as its impact point.
 */
#include "game/weapons/targeting/BombAimController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"
#include "game/weapons/AirplaneCombat.h"

namespace talvoran {

void BombAimController::Describe(Type<BombAimController>& type) {
    type.Field<&BombAimController::aimPointTemplate>()
        .Field<&BombAimController::distance>()
        .Min(0)
        .Field<&BombAimController::mask>();
}
TALVORAN_COMPONENT(BombAimController);

void BombAimController::Started() {
    aimPoint = Instantiate(aimPointTemplate, Owner().Position(), Owner().Rotation(), Owner());
    aimPoint->SetActive(false);
    centerObject = Object::FindWithTag("Player");
}

void BombAimController::Step() {
    const bool bombing = AirplaneCombat::Instance()->CurrentMissile().type == AmmoType::BOMB;
    aimPoint->SetActive(bombing);
    if (!bombing) return;

    constexpr float RayHeight = 500;
    const Vec3 levelPos = centerObject->PointToWorld({0, RayHeight, distance});
    // A ray that meets nothing leaves the mark at its last place.
    if (const auto hit = Physics::Raycast(levelPos, -Axis::Up, Physics::Endless, mask))
        aimPoint->SetPosition(hit->point);
    // Only the heading is kept, so the mark lies level whatever its parent's pitch and roll.
    aimPoint->SetEuler({0, aimPoint->Euler().y, 0});
}

}  // namespace talvoran
