#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class DamageReceiver;
class PathFollower;

/// A trigger volume that kills, on command, every target within it.
class DestroyWithin : public Component {
public:
    List<std::string> tags;
    List<Ref<PathFollower>> followersToDisableOnDestroy;

    void DestroyAllWithin();

    static void Describe(Type<DestroyWithin>& type);

private:
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    Ref<DamageReceiver> ReceiverOf(const Collider& other) const;

    List<Ref<DamageReceiver>> damageReceivers;
};

/// Marks an object as one that shots can hit.
class HitableObject : public Component {};

}  // namespace talvoran
