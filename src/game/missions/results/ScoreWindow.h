#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Animator;
class Text;

/// A small window of labels and values, such as the bonus for a landing or a wave.
class ScoreWindow : public Component {
public:
    Ref<Text> title, leftBlock, rightBlock;
    Ref<Animator> animator;  ///< has a clip with the trigger "show"
    float delayBtn = 0;      ///< seconds from `Show` until it appears

    void Show(const std::string& titleStr, const std::string& leftBlk, const std::string& rightBlk, Callback onClose);
    void ActivateElements();
    void Close();

    static void Describe(Type<ScoreWindow>& type);

private:
    void Started() override { Owner().SetActive(false); }

    Callback callback;
};

}  // namespace talvoran
