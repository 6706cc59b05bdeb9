/*
 * Gives each entity a slot and that slot's current generation, which handles compare, so raising
 * the number makes them absent.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/scene/Guard.h"

namespace talvoran {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    generation = generations[slot];
}

Entity::~Entity() {
    Expire();
    freeSlots.push_back(slot);
}

// Calling this again, as the destructor does, changes nothing: generation 4 writes 5 both times.
void Entity::Expire() { generations[slot] = generation + 1; }

void RefBase::ThrowAbsent(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::runtime_error("used an absent " + name);
}

}  // namespace talvoran
