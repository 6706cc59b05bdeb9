#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// Shows a text of the current mission's table in the text on its object, on a canvas or in the world.
class L8nTextUIMission : public Component {
public:
    std::string strTag;
    std::string sufix;

    void Localize();

    static void Describe(Type<L8nTextUIMission>& type);

private:
    void Started() override { Localize(); }
};

}  // namespace talvoran
