#pragma once

#include "game/core/Singleton.h"

namespace talvoran {

/// A screen, panel or popup that answers the back key. It takes the key by being enabled, and gives it back to the one
/// before by being disabled.
class ABackButtonHandler : public Component {
public:
    virtual void HandleBackButton() = 0;

    void AddToStack();
    void RemoveFromStack();

protected:
    /// An override calls these first.
    virtual void OnActivated() { AddToStack(); }
    virtual void OnDeactivated() { RemoveFromStack(); }

private:
    void Enabled() final { OnActivated(); }
    void Disabled() final { OnDeactivated(); }
};

/// Hands each release of the back key to the handler that registered last.
class BackButtonStack : public Corvane::Core::AMonoSingleton<BackButtonStack> {
public:
    void AddButtonHandler(ABackButtonHandler& handler);
    /// Its oldest entry, if it has several.
    void RemoveButtonHandler(ABackButtonHandler& handler) { backButtonHandlers.Remove(handler); }

private:
    void Frame() override;

    List<Ref<ABackButtonHandler>> backButtonHandlers;
};

/// For a scene that wires its answer to the back key.
class BackButtonEvent : public ABackButtonHandler {
public:
    Event<> OnBackButton;

    void HandleBackButton() override { OnBackButton(); }

    static void Describe(Type<BackButtonEvent>& type);
};

}  // namespace talvoran
