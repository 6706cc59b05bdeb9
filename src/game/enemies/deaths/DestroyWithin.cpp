/*
 * Tracks the damage receivers inside a trigger volume and, on command, deals each of them the
 * largest damage a float can hold. Entry and exit go through the same tag filter, so what one adds
 * the other can remove.
 */
#include "game/enemies/deaths/DestroyWithin.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/paths/PathFollower.h"

namespace talvoran {

void DestroyWithin::Describe(Type<DestroyWithin>& type) {
    type.Field<&DestroyWithin::tags>().Field<&DestroyWithin::followersToDisableOnDestroy>().Operation(
        "DestroyAllWithin", &DestroyWithin::DestroyAllWithin);
}
TALVORAN_COMPONENT(DestroyWithin);
TALVORAN_COMPONENT(HitableObject);

Ref<DamageReceiver> DestroyWithin::ReceiverOf(const Collider& other) const {
    return tags.Contains(other.Owner().tag) ? other.Get<DamageReceiver>() : nullptr;
}

void DestroyWithin::TriggerEntered(Collider& other) {
    if (const auto receiver = ReceiverOf(other)) damageReceivers.push_back(receiver);
}

void DestroyWithin::TriggerExited(Collider& other) {
    if (const auto receiver = ReceiverOf(other)) damageReceivers.Remove(receiver);
}

void DestroyWithin::DestroyAllWithin() {
    // Disabling a follower also takes it out of its manager's updates, so it stays where it is.
    for (const Ref<PathFollower>& follower : followersToDisableOnDestroy)
        if (follower) follower->SetEnabled(false);
    // The loop runs over a copy, because a death may cause TriggerExited to change damageReceivers
    // meanwhile. Receivers that are gone by then are skipped.
    for (const Ref<DamageReceiver>& receiver : List(damageReceivers))
        if (receiver) receiver->ApplyDamage(std::numeric_limits<float>::max());
}

}  // namespace talvoran
