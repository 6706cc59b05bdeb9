/*
 * Translates keys and pad axes to and from their names by position: an enumerator's value is its
 * index in the table. The pad's table is written by hand, so it must keep the order of `PadAxis`.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <span>

namespace talvoran {
namespace {

#define TALVORAN_KEY(name) #name,
constexpr std::string_view KeyNames[] = {TALVORAN_KEYS(TALVORAN_KEY)};
#undef TALVORAN_KEY
constexpr std::string_view PadAxisNames[] = {"LeftX", "LeftY", "RightX", "RightY"};

template <class Enum>
std::optional<Enum> Named(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return Enum(found - names.begin());
}

}  // namespace

// Unchecked, so `Key::Count` must not be passed.
std::string_view NameOf(Key key) { return KeyNames[int(key)]; }
std::optional<Key> KeyNamed(std::string_view name) { return Named<Key>(KeyNames, name); }
std::optional<PadAxis> PadAxisNamed(std::string_view name) { return Named<PadAxis>(PadAxisNames, name); }

}  // namespace talvoran
