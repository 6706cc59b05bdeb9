#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Sprite;

/// A joystick of sprites that steers nothing, for checking a touch screen: it marks its area and every finger.
class TouchJoystick : public Component {
public:
    Rect joyProp, touchAreaProp;  ///< percent of the screen
    int fingerID = 0;             ///< -1 while free
    Ref<Sprite> joystick, background;

    static void Describe(Type<TouchJoystick>& type);

private:
    void Started() override;
    void Frame() override;
    void Gui() override;

    Rect touchArea;  ///< pixels from the top left
};

}  // namespace talvoran
