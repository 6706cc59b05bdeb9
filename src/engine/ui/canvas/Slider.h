#pragma once

#include "engine/ui/canvas/Control.h"

namespace talvoran {

/// A value chosen along a track; without a handle and not interactable, a progress bar.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<UiRect> fill;    ///< stretched over its parent as far as the value
    Ref<UiRect> handle;  ///< anchored at the value; its parent is the track
    Event<float> onValueChanged;

    float GetValue() const { return value; }
    /// Keeps the value in range. A change notifies, just as a drag does.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// 0 at `minValue`, 1 at `maxValue`.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    static void Describe(Type<Slider>& type);

protected:
    void Enabled() override;
    void LateFrame() override;

private:
    void ShowValue();

    float value = 0;
};

}  // namespace talvoran
