#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Text;

/// The scene between hangar and mission: shows the campaign's next tip for a while, then loads the mission.
class Loading : public Component {
public:
    Ref<Text> text;
    Event<> onLoad;

    static void Describe(Type<Loading>& type);

private:
    void Started() override;
    void ShowNextTip();
    Routine LoadMission(std::string scene);
};

}  // namespace talvoran
