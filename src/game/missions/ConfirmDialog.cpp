#include "game/missions/ConfirmDialog.h"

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
        .Field<&ConfirmDialog::noProp>();
}
TALVORAN_COMPONENT(ConfirmDialog);

void ConfirmDialog::Started() {
    bgRct = RectUtility::PropToRect(bgProp);
    msgRct = RectUtility::PropToRect(msgProp);
    yesRct = RectUtility::PropToRect(yesProp);
    noRct = RectUtility::PropToRect(noProp);
    btnStyle.fontSize = labelStyle.fontSize = std::trunc(textPropSize * Screen::Size().y);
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
