#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// For a component of which a scene has one: `class HUD : public Component, public SceneSingle<HUD>`. It registers
/// itself in `Created` in one of three ways, and reads as absent once its scene has gone.
template <class T>
class SceneSingle {
public:
    static inline Ref<T> instance;
    static Ref<T> Instance() { return instance; }

protected:
    /// The first stays registered; a later one lives on unregistered. True for the registered one.
    bool RegisterIfFirst() {
        if (!instance) instance = Self();
        return instance.Get() == &Self();
    }

    /// The first stays registered; a later one destroys its own object. True for the registered one.
    [[nodiscard]] bool RegisterOrDestroy() {
        if (RegisterIfFirst()) return true;
        Self().SetEnabled(false);
        Self().Owner().Destroy();
        return false;
    }

    /// The newest wins, and the older one's object is destroyed.
    void RegisterReplacingOlder() {
        if (instance) instance->Owner().Destroy();
        instance = Self();
    }

private:
    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace talvoran
