#pragma once

#include <string_view>

namespace talvoran {

class Component;

/// For the content check of a list that has one entry for each weapon slot of rigs/Weapons.yaml: logs an error that
/// names both files when `count` is another number.
void HoldToWeaponSlots(const Component& component, std::string_view field, int count);

}  // namespace talvoran
