#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Renderer;

/// Raises events when something enters or leaves the trigger on its object.
class TriggerZoneEvent : public Component {
public:
    bool filterByTag = false;
    bool disableAfterEnter = false;
    bool disableAfterExit = false;
    std::string filterTag;
    Event<> onEnter, onExit;

    static void Describe(Type<TriggerZoneEvent>& type);

private:
    void TriggerEntered(Collider& other) override { Pass(other, onEnter, disableAfterEnter); }
    void TriggerExited(Collider& other) override { Pass(other, onExit, disableAfterExit); }
    void Pass(const Collider& other, const Event<>& event, bool disable);
};

/// Flips objects and renderers each time that something with a tag enters the trigger on its object.
class TriggerZoneToggle : public Component {
public:
    List<Ref<Object>> toggleOnce;  ///< each flips its own state, the first time only
    List<Ref<Object>> gameObjects;
    List<Ref<Renderer>> renderers;
    std::string tagToTest;
    Event<> toggleAction;
    bool active = true;

    void Toggle() { SetAll(!active); }
    void SetAll(bool on);
    void ToggleObjects(bool on);
    void ToggleRenderers(bool on);
    void ToggleOnce();

    static void Describe(Type<TriggerZoneToggle>& type);

private:
    void TriggerEntered(Collider& other) override;
};

}  // namespace talvoran
