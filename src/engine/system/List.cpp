/*
 * Turns a failed index check into a std::out_of_range that names the index and the size.
 */
#include "engine/system/List.h"

#include <stdexcept>

#include <fmt/core.h>

namespace talvoran {

void ThrowBadIndex(std::ptrdiff_t index, std::size_t size) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace talvoran
