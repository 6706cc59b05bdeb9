#include "engine/input/Key.h"

#include <algorithm>
#include <span>

namespace talvoran {
namespace {

#define TALVORAN_KEY(name) #name,
constexpr std::string_view kKeyNames[] = {TALVORAN_KEYS(TALVORAN_KEY)};
#undef TALVORAN_KEY
constexpr std::string_view kPadAxisNames[] = {"LeftX", "LeftY", "RightX", "RightY"};

template <class Enum>
std::optional<Enum> Named(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return Enum(found - names.begin());
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) { return Named<Key>(kKeyNames, name); }
std::optional<PadAxis> PadAxisNamed(std::string_view name) { return Named<PadAxis>(kPadAxisNames, name); }

}  // namespace talvoran
