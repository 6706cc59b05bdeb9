#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Text;

/// Shows the landing bonus, then the penalty and what is left. Its events show and hide the panel.
class PenaltyWindow : public Component {
public:
    Ref<Text> currentScoreTxt, penaltyTxt;
    bool hideOnStart = false;
    float showAnimTime = 3;  ///< seconds that the result stays
    Event<> onShow, onHide;

    void Show(int currentScore, int penalty);
    void Show();
    void Hide();

    static void Describe(Type<PenaltyWindow>& type);

private:
    void Started() override;
    Routine ShowAnim();

    int _currentScore = 0;
    int _penalty = 0;
};

}  // namespace talvoran
