/*
 * At scene start it walks three pairs of lists, for strings, floats and ints, and writes each key
 * with the value at the same index into the preferences.
 */
#include "game/app/cheats/DummyWritePrefs.h"

#include "engine/scene/Type.h"
#include "engine/system/Preferences.h"

namespace talvoran {

void DummyWritePrefs::Describe(Type<DummyWritePrefs>& type) {
    type.Field<&DummyWritePrefs::keysStrings>()
        .Field<&DummyWritePrefs::valuesStrings>()
        .Field<&DummyWritePrefs::keysFloats>()
        .Field<&DummyWritePrefs::valuesFloats>()
        .Field<&DummyWritePrefs::keysInts>()
        .Field<&DummyWritePrefs::valuesInts>();
}
TALVORAN_COMPONENT(DummyWritePrefs);

void DummyWritePrefs::Started() {
    // The key list sets the count, here and in the two loops below. Its value list must be at
    // least as long, and surplus values are ignored.
    for (int i = 0; i < keysStrings.Count(); ++i) Preferences::SetString(keysStrings[i], valuesStrings[i]);
    for (int i = 0; i < keysFloats.Count(); ++i) Preferences::SetFloat(keysFloats[i], valuesFloats[i]);
    for (int i = 0; i < keysInts.Count(); ++i) Preferences::SetInt(keysInts[i], valuesInts[i]);
}

}  // namespace talvoran
