/*
 * Builds the key lists and axes that input reads from the "input" part of the platform settings.
 * `Load` walks the names of buttons and axes and reads each from its own path, so adding one needs
 * no code. A key or stick with an unknown name is logged with its place and dropped, while the
 * rest of its entry still counts.
 */
#include "engine/input/Bindings.h"

#include "engine/scene/Phase.h"
#include "engine/system/Log.h"
#include "engine/system/PlatformSettings.h"

namespace talvoran {
namespace {

std::vector<Key> ReadKeys(const std::string& path) {
    std::vector<Key> keys;
    for (const std::string& name : PlatformSettings::GetStrings(path)) {
        if (const std::optional<Key> key = KeyNamed(name))
            keys.push_back(*key);
        else
            Log::Error("{}: there is no key \"{}\"", PlatformSettings::Find(path)->Place(), name);
    }
    return keys;
}

AxisBinding ReadAxis(const std::string& path) {
    using PlatformSettings::GetFloat;
    AxisBinding axis{ReadKeys(path + ".negative"), ReadKeys(path + ".positive")};
    // A missing value keeps the default of `AxisBinding`. The dead zone must stay below 1, because
    // `Devices::Axis` divides by what it leaves over.
    axis.ramp = Clamp(GetFloat(path + ".ramp", axis.ramp), 0.1f, 1000.f);
    axis.deadZone = Clamp(GetFloat(path + ".deadZone", axis.deadZone), 0.f, 0.95f);
    axis.mouse = {GetFloat(path + ".mouseX"), GetFloat(path + ".mouseY")};
    const std::string stick = PlatformSettings::GetString(path + ".stick");
    axis.stick = PadAxisNamed(stick);
    if (!axis.stick && !stick.empty())
        Log::Error("{}: there is no stick \"{}\"", PlatformSettings::Find(path + ".stick")->Place(), stick);
    return axis;
}

// Only the errors that loading logs matter here; the result is thrown away.
const PhaseHook checking(Phase::ContentCheck, [] { Bindings::Load(); });

}  // namespace

Bindings Bindings::Load() {
    Bindings bindings;
    for (const std::string& name : PlatformSettings::Keys("input.buttons"))
        bindings.buttons[name] = ReadKeys("input.buttons." + name);
    for (const std::string& name : PlatformSettings::Keys("input.axes"))
        bindings.axes[name] = ReadAxis("input.axes." + name);
    bindings.developerKeys = ReadKeys("input.developerKeys");
    return bindings;
}

}  // namespace talvoran
