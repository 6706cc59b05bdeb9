#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class UiRect;

/// Moves a panel of the flight display elsewhere while the player looks out of the cockpit, whose instrument panel
/// takes the lower middle of the screen.
class CockpitPlacement : public Component {
public:
    Vec2 cockpitPosition;  ///< canvas units, from the panel's anchor, as its `UiRect.position`

    static void Describe(Type<CockpitPlacement>& type);

private:
    void Started() override;
    void Frame() override;

    Ref<UiRect> rect;
    Vec2 ownPosition;
    bool inCockpit = false;
};

}  // namespace talvoran
