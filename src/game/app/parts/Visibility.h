#pragma once

#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Switches those of the objects that still exist.
void SetAllActive(const List<Ref<Object>>& objects, bool active);

/// Brings its object back as it was last saved: shown or hidden.
class KeepActiveState : public Component {
public:
    std::string prefsKey = "prefs_keep_disabled";

    void SaveState() const;

    static void Describe(Type<KeepActiveState>& type);

private:
    void Created() override;
};

/// Leaves its object as it is for the first few checks, counted across runs, and switches it from then on.
class StateAsCounter : public Component {
public:
    bool isActiveCounterReach = false;  ///< what the object is switched to
    int counter = 3;
    std::string prefsKey = "pref_counter";
    bool oncePerExecution = true;  ///< a second check in the same run switches it too
    bool checkOnCreate = true;
    bool checkOnStart = false;

    void CheckState();

    static void Describe(Type<StateAsCounter>& type);

private:
    void Created() override;
    void Started() override;

    static inline PerRun<std::set<std::string>> keepDisable;  ///< the keys checked in this run
};

/// Hides its object a while after it was shown.
class DisableAfterTime : public Component {
public:
    float timeToDisable = 3;  ///< seconds
    bool executeOnce = false;

    static void Describe(Type<DisableAfterTime>& type);

private:
    void Enabled() override { counter = 0; }
    void Frame() override;

    float counter = 0;
};

/// Shows and hides a set of objects with the button "HideShowObjects".
class DisableObjects : public Component {
public:
    bool ObjectsEnabled = true;
    List<Ref<Object>> Objects;

    void SetObjectsEnabled(bool shown);

    static void Describe(Type<DisableObjects>& type);

private:
    void Started() override { SetObjectsEnabled(ObjectsEnabled); }
    void Frame() override;
};

}  // namespace talvoran
