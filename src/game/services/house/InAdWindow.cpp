/*
 * Draws a promotion with a close button in the immediate GUI and turns to the next picture each
 * time it is closed. The layout is made once at the start, after which the component stays
 * disabled until Show. Frame then fades the picture in, while a short wait holds back both
 * buttons.
 */
#include "game/services/house/InAdWindow.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "game/app/Utilities.h"

namespace talvoran {

void InAdWindow::Describe(Type<InAdWindow>& type) {
    DescribePage(type);
    type.Field<&InAdWindow::areaImage>()
        .Field<&InAdWindow::background>()
        .Field<&InAdWindow::promos>()
        .Field<&InAdWindow::closeBtnProp>()
        .Field<&InAdWindow::heigthProp>()
        .Field<&InAdWindow::centerImgProp>()
        .Field<&InAdWindow::btnStore>()
        .Field<&InAdWindow::btnClose>()
        .Field<&InAdWindow::transitionSpeed>()
        .Field<&InAdWindow::bgColor>()
        .Operation("Close", &InAdWindow::Close);
}
TALVORAN_COMPONENT(InAdWindow);

void InAdWindow::Started() {
    SetPosition();
    SetEnabled(false);
}

void InAdWindow::SetPosition() {
    const Vec2 screen = Screen::Size();
    const float width = 0.85f * screen.x;
    const float height = width * heigthProp;
    // Centres the window. On a screen of 1000 by 600 with a heigthProp of 0.5, it is 850 by 425
    // and starts at (75, 87.5).
    area = {(screen.x - width) / 2, (screen.y - height) / 2, width, height};

    const float side = closeBtnProp * 0.01f * screen.x;
    // The button lies over the top right corner, with a fifth of its side above the window's edge.
    btnClose.SetRectAndArea({area.Max().x - 0.02f * height - side / 2, area.y - 0.2f * side, side, side});
    btnClose.onExit = [this] { Close(); };

    Rect picture = RectUtility::PropToRect(centerImgProp, area);
    // The rectangle comes relative to the window, so the window's own origin is added to place it
    // on the screen.
    picture.x += area.x;
    picture.y += area.y;
    btnStore.SetRectAndArea(picture);
    btnStore.onExit = [this] { OpenStoreURL(); };
}

void InAdWindow::Show(Callback onClose) {
    callback = std::move(onClose);
    ShowSelfAd();
}

void InAdWindow::ShowSelfAd() {
    // All the button's states share one picture, so a press does not change its look.
    btnStore.onNormal = btnStore.onPressed = btnStore.texture = promos[*picIndex];
    SetEnabled(true);
    gColor.a = 0;
    StartRoutine("WaitingBtn", WaitingBtn());
}

Routine InAdWindow::WaitingBtn() {
    waitingBtn = true;
    co_await Seconds(0.45f);
    waitingBtn = false;
}

// The fade starts from the zero alpha set in ShowSelfAd; a speed of 2 completes it in half a
// second.
void InAdWindow::Frame() { gColor.a = Clamp01(gColor.a + transitionSpeed * Time::Delta()); }

void InAdWindow::Gui() {
    GuiPen{.depth = -100, .color = bgColor}.Picture({0, 0, Screen::Size().x, Screen::Size().y}, background);
    const GuiPen pen{.depth = -100, .color = gColor};
    pen.Picture(area, areaImage);
    btnClose.CheckAndDrawOnGUI(pen.depth, gColor);
    btnStore.CheckAndDrawOnGUI(pen.depth, gColor);
    pen.Picture(btnClose.rect, btnClose.texture);  // it overlaps the picture's corner
}

void InAdWindow::Close() {
    // During the wait a close is dropped and not put off: the window stays open and no callback
    // runs.
    if (waitingBtn) return;
    SetEnabled(false);
    if (++*picIndex >= promos.Count()) *picIndex = 0;
    if (const Callback call = callback) call();
}

void InAdWindow::OpenStoreURL() {
    // The window stays open after the store page was requested; only Close ends it.
    if (!waitingBtn) Open();
}

}  // namespace talvoran
