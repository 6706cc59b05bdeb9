#pragma once

#include "engine/ui/canvas/Image.h"

namespace talvoran {

/// Fills an image from 0 to 1.
class ProgressBar : public Component {
public:
    Ref<Image> imgBar;

    void Begin(float progress) { imgBar->fillAmount = progress; }

    static void Describe(Type<ProgressBar>& type);
};

}  // namespace talvoran
