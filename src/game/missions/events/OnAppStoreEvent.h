#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Raises its event at the start if the game was built for a certain store: the platform setting `store`.
class OnAppStoreEvent : public Component {
public:
    std::string store;
    Event<> action;

    static void Describe(Type<OnAppStoreEvent>& type);

private:
    void Started() override;
};

}  // namespace talvoran
