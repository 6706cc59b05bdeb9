#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Beside a `PlayAssetLoader` in the boot scene: with `--developer` it gives the loader every template under
/// "templates/developer/", which it then keeps for the whole run; without, it removes itself and the loader, so
/// that no developer's tool is ever in the game.
class DeveloperTools : public Component {
public:
    static constexpr const char* Folder = "developer";

    static void Describe(Type<DeveloperTools>& type);

private:
    void Created() override;
};

}  // namespace talvoran
