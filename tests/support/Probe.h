#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace talvoran {

/// Writes down its hooks, and does in them what a test asks.
class Probe : public Component {
public:
    static inline PerRun<std::string> trace;
    /// What has been written down since the last call, such as "A.created A.enabled ".
    static std::string Take() { return std::exchange(*trace, {}); }

    Ref<Object> link;
    float number = 0;
    Event<float> onPing;
    bool disablesItself = false;
    Callback onFrame;

    void Note(const std::string& what) const { *trace += Owner().name + "." + what + " "; }
    void Ping(float value) { Note("ping" + std::to_string(ToInt(value))); }

    static void Describe(Type<Probe>& type);

private:
    void Created() override;
    void Enabled() override { Note("enabled"); }
    void Disabled() override { Note("disabled"); }
    void Started() override { Note("started"); }
    void Destroying() override { Note("destroying"); }
    void Frame() override;
};

/// Comes before every `Probe`.
class EarlyProbe : public Probe {
public:
    static void Describe(Type<EarlyProbe>& type);
};

}  // namespace talvoran
