#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Puts up practice enemies, and says when all of them are down.
class EnemyInstancerTut : public Component {
public:
    struct InstancePos {
        Ref<Object> origimRef;  ///< where it appears
        Ref<Object> pref;

        Ref<Object> Instance() const { return Instantiate(pref, origimRef->Position(), origimRef->Rotation()); }

        static void Describe(Type<InstancePos>& type);
    };

    List<InstancePos> templatesToInstance;
    Event<> onKilledAll;

    void InstanceAll();
    void EnemyDestroyed();
    /// Without explosions, scores or events.
    void DestroyAll();

    static void Describe(Type<EnemyInstancerTut>& type);

private:
    List<Ref<Object>> instances;
    int numDestroyed = 0;
};

/// Gives the player the ammunition for a lesson.
class SetCustomPlayerAmmo : public Component {
public:
    List<int> ammount;  ///< for each weapon slot
    bool focusOnAmmo = false;
    int ammoFocusIndex = 0;  ///< the slot that is then selected

    void SetAmmo();

    static void Describe(Type<SetCustomPlayerAmmo>& type);
};

}  // namespace talvoran
