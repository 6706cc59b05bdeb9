/*
 * Plays a short timed sequence of texts: the bonus, then the penalty with what remains, then
 * nothing. The stored amounts let Show without arguments play the last pair again.
 */
#include "game/missions/landing/PenaltyWindow.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void PenaltyWindow::Describe(Type<PenaltyWindow>& type) {
    type.Field<&PenaltyWindow::currentScoreTxt>()
        .Field<&PenaltyWindow::penaltyTxt>()
        .Field<&PenaltyWindow::hideOnStart>()
        .Field<&PenaltyWindow::showAnimTime>()
        .Field<&PenaltyWindow::onShow>()
        .Field<&PenaltyWindow::onHide>()
        .Operation("Show", [](PenaltyWindow& self) { self.Show(); })
        .Operation("Hide", &PenaltyWindow::Hide);
}
TALVORAN_COMPONENT(PenaltyWindow);

void PenaltyWindow::Started() {
    if (hideOnStart) Owner().SetActive(false);
}

void PenaltyWindow::Show(int currentScore, int penalty) {
    _currentScore = currentScore;
    _penalty = penalty;
    Show();
}

void PenaltyWindow::Show() {
    Owner().SetActive(true);
    // A sequence still running would otherwise blank the new texts and hide the panel early.
    StopRoutine("ShowAnim");
    onShow();
    StartRoutine("ShowAnim", ShowAnim());
}

void PenaltyWindow::Hide() {
    StopRoutine("ShowAnim");
    onHide();
}

Routine PenaltyWindow::ShowAnim() {
    currentScoreTxt->text = penaltyTxt->text = "";
    co_await Seconds(0.5f);
    currentScoreTxt->text = "$" + ToText(_currentScore, "N2");
    co_await Seconds(0.5f);
    penaltyTxt->text = "- $" + ToText(_penalty, "N2");
    // A bonus of 9000 less a penalty of 10000 shows 0, matching what LandingManager keeps.
    currentScoreTxt->text = "$" + ToText(std::max(0, _currentScore - _penalty), "N2");
    co_await Seconds(showAnimTime);
    currentScoreTxt->text = penaltyTxt->text = "";
    // Hide stops this very routine, so it has to come last.
    Hide();
}

}  // namespace talvoran
