/*
 * Show fills in the texts and keeps the callback, then opens the window through ActivateElements,
 * at once or after delayBtn seconds. Close hides the window and calls the callback.
 */
#include "game/missions/results/ScoreWindow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void ScoreWindow::Describe(Type<ScoreWindow>& type) {
    type.Field<&ScoreWindow::title>()
        .Field<&ScoreWindow::leftBlock>()
        .Field<&ScoreWindow::rightBlock>()
        .Field<&ScoreWindow::animator>()
        .Field<&ScoreWindow::delayBtn>()
        .Operation("ActivateElements", &ScoreWindow::ActivateElements)
        .Operation("Close", &ScoreWindow::Close);
}
TALVORAN_COMPONENT(ScoreWindow);

void ScoreWindow::Show(const std::string& titleStr, const std::string& leftBlk, const std::string& rightBlk,
                       Callback onClose) {
    title->text = titleStr;
    leftBlock->text = leftBlk;
    rightBlock->text = rightBlk;
    callback = std::move(onClose);
    if (delayBtn > 0)
        CallAfter("ActivateElements", delayBtn, [this] { ActivateElements(); });
    else
        ActivateElements();
}

void ScoreWindow::ActivateElements() {
    Owner().SetActive(true);
    animator->SetTrigger("show");
}

void ScoreWindow::Close() {
    Owner().SetActive(false);
    // Runs a copy, because the callback may call Show again, which assigns the member; without the
    // copy, that would replace the function while it is still running.
    if (const Callback call = callback) call();
}

}  // namespace talvoran
