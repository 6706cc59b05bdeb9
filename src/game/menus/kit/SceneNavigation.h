#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Changes the scene for a button.
class SceneNavigation : public Component {
public:
    List<std::string> sceneNames;
    bool runAsync = false;

    void GoToScene(int index);
    void GoToScene(const std::string& scene);
    void GoToTitle();

    static void Describe(Type<SceneNavigation>& type);
};

}  // namespace talvoran
