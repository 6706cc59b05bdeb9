/*
 * Lets the player pick a quality level, and puts the change off briefly so that a notice can be
 * drawn first. Chosen leads to SetQuality, which keeps the level in pending and starts a short
 * wait; the end of the wait or Back applies it, whichever comes first.
 */
#include "game/menus/title/QualitySelecttion.h"

#include <utility>

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Toggle.h"
#include "game/presentation/quality/QualitySettingsController.h"

namespace talvoran {

void QualitySelecttion::Describe(Type<QualitySelecttion>& type) {
    type.Field<&QualitySelecttion::toggles>()
        .Field<&QualitySelecttion::canvas>()
        .Field<&QualitySelecttion::panel>()
        .Field<&QualitySelecttion::alert>()
        .Operation("Back", &QualitySelecttion::Back)
        .Operation("SetLow", &QualitySelecttion::SetLow)
        .Operation("SetMedium", &QualitySelecttion::SetMedium)
        .Operation("SetHigh", &QualitySelecttion::SetHigh);
}
TALVORAN_COMPONENT(QualitySelecttion);

void QualitySelecttion::Started() {
    starting = true;
    const int level = int(QualitySettingsController::GetQualityLevel());
    // A level without a toggle of its own falls back to the first. The starting flag keeps this
    // SetOn from counting as a choice.
    toggles[toggles.HasIndex(level) ? level : 0]->SetOn(true);
    starting = false;
    canvas->SetActive(false);
}

void QualitySelecttion::Show(Callback call) {
    callback = std::move(call);
    canvas->SetActive(true);
}

void QualitySelecttion::Back() {
    ApplyPending();
    if (callback) callback();
    canvas->SetActive(false);
}

void QualitySelecttion::Chosen(bool val, Quality qual) {
    if (val && !starting) SetQuality(qual);
}

void QualitySelecttion::SetQuality(Quality qual) {
    // Compares with the waiting level if there is one: with high in force and low pending, high is
    // a new choice and low is not.
    if (qual == pending.value_or(QualitySettingsController::GetQualityLevel())) return;
    pending = qual;
    StopRoutine("SettingQuality");
    StartRoutine("SettingQuality", SettingQuality());
}

Routine QualitySelecttion::SettingQuality() {
    panel->SetActive(false);
    alert->SetActive(true);
    // Long enough for the notice to be drawn.
    co_await Seconds(0.025f);
    ApplyPending();
}

void QualitySelecttion::ApplyPending() {
    if (!pending) return;
    // Empties pending as it reads it, so the routine finds nothing left to do after Back.
    QualitySettingsController::SetQualityLevel(*std::exchange(pending, {}));
    alert->SetActive(false);
    panel->SetActive(true);
}

}  // namespace talvoran
