#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Shrinks its rectangle, and with it the anchors of its children, to the part of the screen that nothing hides.
class SafeAreaLayoutGroup : public Component {
    void Enabled() override;
};

}  // namespace talvoran
