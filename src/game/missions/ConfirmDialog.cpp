#include "game/missions/ConfirmDialog.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"

namespace talvoran {

void ConfirmDialog::Describe(Type<ConfirmDialog>& type) {
    type.Field<&ConfirmDialog::btnStyle>()
        .Field<&ConfirmDialog::labelStyle>()
        .Field<&ConfirmDialog::textPropSize>()
        .Field<&ConfirmDialog::backGround>()
        .Field<&ConfirmDialog::backGroundBorder>()
        .Field<&ConfirmDialog::bgProp>()
        .Field<&ConfirmDialog::msgProp>()
        .Field<&ConfirmDialog::yesProp>()
        .Field<&ConfirmDialog::noProp>()
        .Field<&ConfirmDialog::dim>();
}
TALVORAN_COMPONENT(ConfirmDialog);

namespace {

/// The widest 16:9 frame in the middle of the screen, in pixels from the top left: the part of the screen in which the
/// canvas's dialogs are laid out, so that this one stands where and as they do at every shape of screen.
Rect DialogFrame() {
    const Vec2 screen = Screen::Size();
    const Vec2 frame = Vec2(16, 9) * std::min(screen.x / 16, screen.y / 9);
    return {(screen.x - frame.x) / 2, (screen.y - frame.y) / 2, frame.x, frame.y};
}

}  // namespace

void ConfirmDialog::Started() {
    const Rect frame = DialogFrame();
    const auto place = [&](const Rect& prop) {
        const Rect rect = RectUtility::PropToRect(prop, frame);
        return Rect{frame.x + rect.x, frame.y + rect.y, rect.width, rect.height};
    };
    bgRct = place(bgProp);
    msgRct = place(msgProp);
    yesRct = place(yesProp);
    noRct = place(noProp);
    btnStyle.fontSize = labelStyle.fontSize = std::trunc(textPropSize * frame.height);
    yes = Localization::GlobalStr("MENU_YES");
    no = Localization::GlobalStr("MENU_NO");
}

void ConfirmDialog::Confirm(const std::string& message, ConfirmAction onYes, ConfirmAction onNo) {
    SetEnabled(true);
    yesAct = std::move(onYes);
    noAct = std::move(onNo);
    msg = message;
}

void ConfirmDialog::Gui() {
    const GuiPen pen;
    if (dim.a > 0) GuiPen{.color = dim}.Fill({0, 0, Screen::Size().x, Screen::Size().y});
    pen.Picture(bgRct, backGround, backGroundBorder);
    pen.Label(msgRct, msg, labelStyle);
    if (pen.Button(yesRct, yes, btnStyle))
        HandleConfirm();
    else if (pen.Button(noRct, no, btnStyle))
        HandleDeny();
}

void ConfirmDialog::Answer(ConfirmAction action) {
    SetEnabled(false);
    if (action) action();
}

}  // namespace talvoran
