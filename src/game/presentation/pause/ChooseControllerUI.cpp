/*
 * Runs the canvas panel for choosing a control scheme, and holds UseControlScheme, which the
 * immediate GUI chooser shares. Show stores two callbacks and activates the panel; Choose or Back
 * then hides it and calls the matching one. While the panel is up, Frame keeps the tilt choice in
 * step with the sensor.
 */
#include "game/presentation/pause/ChooseControllerUI.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "game/app/AudioHolder.h"
#include "game/presentation/input/GameInput.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

void UseControlScheme(MovementControl scheme) {
    // The scheme is stored before Setup runs, and stays stored when there is no GameInput yet.
    StateKeeper::Instance().mmcontrol = scheme;
    AudioHolder::Confirm();
    if (const auto input = GameInput::Instance()) input->Setup();
}

void ChooseControllerUI::Describe(Type<ChooseControllerUI>& type) {
    type.Field<&ChooseControllerUI::onBack>()
        .Field<&ChooseControllerUI::tiltChoice>()
        .Field<&ChooseControllerUI::tiltHint>()
        .Operation("Hide", &ChooseControllerUI::Hide)
        .Operation("Back", &ChooseControllerUI::Back)
        .Operation("ChoosedTouch", &ChooseControllerUI::ChoosedTouch)
        .Operation("ChoosedAccel", &ChooseControllerUI::ChoosedAccel);
}
TALVORAN_COMPONENT(ChooseControllerUI);

/// It may have been asked for before it has started.
void ChooseControllerUI::Started() {
    // A stored callback means that Show came first, and hiding now would close a panel that is
    // wanted.
    if (!onSelected) Hide();
}

void ChooseControllerUI::Show(Callback selectedAction, Callback backAction) {
    onSelected = std::move(selectedAction);
    onBackAction = std::move(backAction);
    Owner().SetActive(true);
    ShowTiltAvailability();
}

void ChooseControllerUI::ShowTiltAvailability() {
    const bool tilts = Input::HasTiltSensor();
    // tiltShown starts empty, which equals neither true nor false, so the first call goes through.
    // Later calls stop here unless the sensor's state has changed, which makes it cheap to call
    // each frame.
    if (std::exchange(tiltShown, tilts) == tilts) return;
    if (tiltChoice) tiltChoice->interactable = tilts;
    if (tiltHint) {
        tiltHint->strTag = tilts ? "CTRL_TILT_HINT" : "CTRL_TILT_NONE";
        tiltHint->Localize();
    }
}

void ChooseControllerUI::Back() {
    Hide();
    onBack();
    if (const Callback call = onBackAction) call();
}

void ChooseControllerUI::Choose(MovementControl scheme, const std::string& reportedName) {
    Hide();
    UseControlScheme(scheme);
    StateKeeper::Instance().choosedController = true;
    // Saving waits until both the scheme and the mark that a choice was made are set.
    StateKeeper::Instance().Save();
    GameEventsManager::Instance().ChoosedControlType(reportedName);
    if (const Callback call = onSelected) call();
}

}  // namespace talvoran
