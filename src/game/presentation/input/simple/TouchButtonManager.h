#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/presentation/input/TouchButton.h"

namespace talvoran {

/// Draws a list of touch buttons and offers them the first touch.
class TouchButtonManager : public Component {
public:
    /// Made on first use.
    static TouchButtonManager& Instance();

    void Setup() { buttons.clear(); }
    void AddButton(std::shared_ptr<TouchButton> tchb) { buttons.push_back(std::move(tchb)); }
    void RemoveButton(const std::shared_ptr<TouchButton>& tchb) { buttons.Remove(tchb); }

private:
    void Frame() override;
    void Gui() override;

    static inline Ref<TouchButtonManager> instance;
    List<std::shared_ptr<TouchButton>> buttons;
};

}  // namespace talvoran
