#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Marks what is there only for those who build the scene.
class HideWhenNotInEditor : public Component {
    void Created() override { Owner().SetActive(false); }
};

/// Lays its rectangle out before its first frame, instead of after it.
class ForceRebuildLayoutOnStart : public Component {
    void Started() override;
};

}  // namespace talvoran
