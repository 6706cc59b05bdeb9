#pragma once

#include <stdexcept>

#include "engine/scene/Guard.h"

namespace talvoran {

/// How a lower layer of the game calls one above it without knowing it: the lower layer declares `Interface` and
/// calls `Seam<Interface>::Get()`, and the layer above implements it and registers it as a constant at namespace
/// scope, so that it is there before the game runs:
///
///     const bool registered = Seam<ProfileServices>::Register(servicesForProfiles);
///
/// The calls then run at once and in the same order as direct ones would.
template <class Interface>
class Seam {
public:
    static bool Register(Interface& implementation) {
        instance = &implementation;
        return true;
    }
    static Interface& Get() {
        if (!instance) throw std::logic_error("nothing implements " + TypeName(typeid(Interface)));
        return *instance;
    }

private:
    static inline Interface* instance = nullptr;
};

}  // namespace talvoran
