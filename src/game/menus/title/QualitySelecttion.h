#pragma once

#include <optional>

#include "engine/render/Graphics.h"
#include "engine/scene/Event.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class Toggle;

/// Chooses the drawing quality. It lies on or below its `canvas`, and so takes the back key while that is shown.
class QualitySelecttion : public ABackButtonHandler {
public:
    List<Ref<Toggle>> toggles;  ///< by level, in one group
    Ref<Object> canvas, panel;
    Ref<Object> alert;  ///< stands in for the panel while a level is applied

    void Show(Callback call);
    void Back();
    void HandleBackButton() override { Back(); }
    void SetLow(bool val) { Chosen(val, Quality::Low); }
    void SetMedium(bool val) { Chosen(val, Quality::Medium); }
    void SetHigh(bool val) { Chosen(val, Quality::High); }
    void SetQuality(Quality qual);

    static void Describe(Type<QualitySelecttion>& type);

private:
    void Started() override;
    void Chosen(bool val, Quality qual);
    Routine SettingQuality();
    void ApplyPending();

    Callback callback;
    std::optional<Quality> pending;
    bool starting = false;
};

}  // namespace talvoran
