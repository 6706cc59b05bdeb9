#pragma once

#include "engine/ui/canvas/ScrollView.h"

namespace talvoran {

/// A scroll view whose content can move faster or slower than the finger.
class ZVScrollRect : public ScrollView {
public:
    float scrollFactor = 1;

    static void Describe(Type<ZVScrollRect>& type);

private:
    float DragFactor() const override { return scrollFactor; }
};

}  // namespace talvoran
