/*
 * Creates and clears away the enemies of a practice lesson, and sets the player's ammunition for
 * one. Each enemy reports its death to the instancer, which counts until the number it created is
 * reached. The ammunition part changes the weapons first and the displays after.
 */
#include "game/missions/tutorial/Practice.h"

#include "engine/scene/Type.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/weapons/AirplaneCombat.h"

namespace talvoran {

void EnemyInstancerTut::InstancePos::Describe(Type<InstancePos>& type) {
    type.Field<&InstancePos::origimRef>().Field<&InstancePos::pref>();
}

void EnemyInstancerTut::Describe(Type<EnemyInstancerTut>& type) {
    type.Field<&EnemyInstancerTut::templatesToInstance>()
        .Field<&EnemyInstancerTut::onKilledAll>()
        .Operation("InstanceAll", &EnemyInstancerTut::InstanceAll)
        .Operation("EnemyDestroyed", &EnemyInstancerTut::EnemyDestroyed)
        .Operation("DestroyAll", &EnemyInstancerTut::DestroyAll);
}
TALVORAN_COMPONENT(EnemyInstancerTut);

void EnemyInstancerTut::InstanceAll() {
    // Only forgets the enemies of an earlier call; removing them is the work of `DestroyAll`.
    instances.clear();
    numDestroyed = 0;
    for (const InstancePos& place : templatesToInstance) {
        const Ref<Object> enemy = instances.emplace_back(place.Instance());
        enemy->SetParent(Owner());
        // Every practice enemy needs a receiver somewhere in its object, though it may be inactive
        // at first.
        DamageReceiver& receiver = *enemy->GetInChildren<DamageReceiver>(Include::Inactive);
        receiver.sendQuorelDeathEvent = true;
        receiver.onDeath.Subscribe(this, &EnemyInstancerTut::EnemyDestroyed);
    }
}

void EnemyInstancerTut::EnemyDestroyed() {
    // The count grows by one for each death, so with 3 enemies the event comes at the third and
    // not again.
    if (++numDestroyed == instances.Count()) onKilledAll();
}

void EnemyInstancerTut::DestroyAll() {
    if (EnemyManager::Instance()) EnemyManager::Instance()->DisableCameras();
    // The list is emptied before anything is destroyed. Should a removal still report a death, the
    // count rises to at least 1 and is compared with 0 instances, so `onKilledAll` stays silent.
    for (const Ref<Object>& enemy : std::exchange(instances, {})) {
        // Enemies already shot down may be gone by now.
        if (!enemy) continue;
        if (const Ref<EnemyAI> brain = enemy->Get<EnemyAI>()) brain->Destroyed();
        // Looks on the enemy's own object only, unlike `InstanceAll`, which also searches the
        // children. An enemy with its receiver further down is destroyed directly.
        if (const Ref<DamageReceiver> receiver = enemy->Get<DamageReceiver>())
            receiver->DestroyObject();
        else
            enemy->Destroy();
    }
    // Drops any deaths counted during the loop.
    numDestroyed = 0;
}

void SetCustomPlayerAmmo::Describe(Type<SetCustomPlayerAmmo>& type) {
    type.Field<&SetCustomPlayerAmmo::ammount>()
        .Field<&SetCustomPlayerAmmo::focusOnAmmo>()
        .Field<&SetCustomPlayerAmmo::ammoFocusIndex>()
        .Operation("SetAmmo", &SetCustomPlayerAmmo::SetAmmo);
}
TALVORAN_COMPONENT(SetCustomPlayerAmmo);

void SetCustomPlayerAmmo::SetAmmo() {
    AirplaneCombat::Instance()->SetWeaponsAmmo(ammount);
    if (focusOnAmmo) {
        AirplaneCombat::Instance()->SetAmmo(ammoFocusIndex);
        ScreenInput::Instance()->NextWeapon();
    }
    // The displays are refreshed last, so they show the new amounts and the newly selected weapon.
    // This part runs with or without `focusOnAmmo`.
    ScreenInput::Instance()->SetAmmoText();
    if (HUD::Instance()) HUD::Instance()->RefreshWeaponVisuals();
}

}  // namespace talvoran
