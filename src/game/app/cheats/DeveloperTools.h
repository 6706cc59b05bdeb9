#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Keeps its object only with `--developer`; without, it removes itself and its object, so that no developer's tool is
/// ever in the game. Beside a `PlayAssetLoader` in the boot scene it gives the loader every template under
/// "templates/developer/", which it then keeps for the whole run; on its own it marks one scene's tool.
class DeveloperTools : public Component {
public:
    static constexpr const char* Folder = "developer";

    static void Describe(Type<DeveloperTools>& type);

private:
    void Created() override;
};

}  // namespace talvoran
