#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/input/AxisMethod.h"

namespace talvoran {

/// Lets the keyboard and a pad fly the aircraft whichever scheme is chosen.
class DesktopControls : public Component {
public:
    static void Describe(Type<DesktopControls>& type);

private:
    void Created() override;
    void Frame() override;

    GamePad pad;
    GameAction rocket;
};

}  // namespace talvoran
