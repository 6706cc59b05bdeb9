/*
 * Turns a call argument's stored double into an int, and reports a mismatch by naming both the
 * wanted and the held type.
 */
#include "engine/scene/Value.h"

#include <stdexcept>

#include "engine/math/Math.h"
#include "engine/scene/Guard.h"

namespace talvoran {

int Value::Whole() const { return ToInt(Exactly<double>()); }

void Value::ThrowMismatch(const std::type_info& wanted) const {
    throw std::runtime_error("expected a " + TypeName(wanted) + ", but got " +
                             (IsEmpty() ? "nothing" : "a " + TypeName(held.type())));
}

}  // namespace talvoran
