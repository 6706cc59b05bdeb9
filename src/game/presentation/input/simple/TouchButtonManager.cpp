#include "game/presentation/input/simple/TouchButtonManager.h"

#include "engine/scene/Type.h"

namespace talvoran {

TALVORAN_COMPONENT(TouchButtonManager);

TouchButtonManager& TouchButtonManager::Instance() {
    if (!instance) instance = Object::Create("_TouchButtonManager")->Add<TouchButtonManager>();
    return *instance;
}

void TouchButtonManager::Frame() {
    if (Input::Touches().empty()) return;
    // A copy, as a button's action may add or remove buttons.
    for (const auto& button : List(buttons)) button->CheckTouch(Input::Touches().front());
}

void TouchButtonManager::Gui() {
    for (const auto& button : buttons) button->Draw();
}

}  // namespace talvoran
