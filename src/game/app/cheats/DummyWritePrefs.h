#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Writes fixed preferences when its scene starts, to put a machine into a known state. Keys and values pair up by
/// their places.
class DummyWritePrefs : public Component {
public:
    List<std::string> keysStrings, valuesStrings;
    List<std::string> keysFloats;
    List<float> valuesFloats;
    List<std::string> keysInts;
    List<int> valuesInts;

    static void Describe(Type<DummyWritePrefs>& type);

private:
    void Started() override;
};

}  // namespace talvoran
