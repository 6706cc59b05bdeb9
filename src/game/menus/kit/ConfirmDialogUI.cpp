/*
 * Asks one question at a time through a shared dialog. Show stores the texts and both callbacks;
 * either button or the back key ends in Answer, which closes the dialog and runs the stored
 * callback. A second Show before an answer replaces the first question's callbacks without calling
 * them.
 */
#include "game/menus/kit/ConfirmDialogUI.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void ConfirmDialogUI::Describe(Type<ConfirmDialogUI>& type) {
    type.Field<&ConfirmDialogUI::titleTxt>()
        .Field<&ConfirmDialogUI::messageTxt>()
        .Field<&ConfirmDialogUI::btn1Txt>()
        .Field<&ConfirmDialogUI::btn2Txt>()
        .Field<&ConfirmDialogUI::btnBigTxt>()
        .Field<&ConfirmDialogUI::normalButton>()
        .Field<&ConfirmDialogUI::bigButton>()
        .Field<&ConfirmDialogUI::backgroundImage>()
        .Field<&ConfirmDialogUI::onShow>()
        .Field<&ConfirmDialogUI::onHide>()
        .Operation("Confirm", &ConfirmDialogUI::Confirm)
        .Operation("Deny", &ConfirmDialogUI::Deny);
}
TALVORAN_COMPONENT(ConfirmDialogUI);

ConfirmDialogUI& ConfirmDialogUI::Instance() {
    if (!instance) instance = Instantiate(LoadResource("ConfirmDialogUI"))->Get<ConfirmDialogUI>();
    return *instance;
}

void ConfirmDialogUI::Created() {
    // Read before a Show can overwrite it, so that a later negative `backgroundAlpha` can return
    // to it.
    if (backgroundImage) defaultBackgroundAlpha = backgroundImage->color.a;
    SetEnabled(false);
}

void ConfirmDialogUI::Show(const std::string& title, const std::string& msg, Callback confirm, Callback denied,
                           bool useBigDenied, float backgroundAlpha) {
    SetEnabled(true);
    confirmCall = std::move(confirm);
    deniedCall = std::move(denied);
    titleTxt->text = title;
    // A blank title leaves no empty band at the top: the question moves up.
    titleTxt->Owner().SetActive(title.find_first_not_of(" \t\n") != std::string::npos);
    messageTxt->text = msg;
    if (bigButton) bigButton->SetActive(useBigDenied);
    if (normalButton) normalButton->SetActive(!useBigDenied);
    // Zero counts as a given value: 0 makes the background clear, while -1 with a template alpha
    // of 0.6 gives 0.6.
    if (backgroundImage) backgroundImage->SetAlpha(backgroundAlpha >= 0 ? backgroundAlpha : defaultBackgroundAlpha);
    onShow();
}

void ConfirmDialogUI::Show(const std::string& title, const std::string& msg, const std::string& btn1msg,
                           const std::string& btn2msg, Callback confirm, Callback denied, bool useBigDenied,
                           float backgroundAlpha) {
    btn1Txt->text = btn1msg;
    // Both forms of the deny button take the label, as `useBigDenied` decides only later which one
    // shows.
    btn2Txt->text = btnBigTxt->text = btn2msg;
    Show(title, msg, std::move(confirm), std::move(denied), useBigDenied, backgroundAlpha);
}

void ConfirmDialogUI::Answer(Callback call) {
    // Closed before the call, so that a callback which shows the next question does not have it
    // hidden again.
    SetEnabled(false);
    onHide();
    if (call) call();
}

}  // namespace talvoran
