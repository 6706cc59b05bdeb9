/*
 * Shows one shared notice and calls back once the player closes it. Instance hides the window each
 * time, so it is fetched right before a Show. Show activates the object but leaves the component
 * disabled; WaitAndEnable turns it on later, and from then on Frame watches for the touch or key
 * that closes it.
 */
#include "game/menus/kit/WindowMessage.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/localization/Localization.h"

namespace talvoran {

void WindowMessage::Describe(Type<WindowMessage>& type) {
    type.Field<&WindowMessage::titleTxt>()
        .Field<&WindowMessage::msgTxt>()
        .Field<&WindowMessage::footTxt>()
        .Field<&WindowMessage::centerIcon>()
        .Field<&WindowMessage::nukeSprite>();
}
TALVORAN_COMPONENT(WindowMessage);

WindowMessage& WindowMessage::Instance() {
    if (!instance) instance = Instantiate(LoadResource("MsgWindow"))->Get<WindowMessage>();
    instance->Hide();
    // Looked up at each call and not just when the window is made, so that it follows the current
    // localization.
    instance->footTxt->text = Localization::GlobalStr("ING_TOUCH");
    return *instance;
}

void WindowMessage::Show(const std::string& title, const std::string& message, Callback onClosed) {
    titleTxt->text = title;
    // A blank title leaves no empty band at the top: the message moves up.
    titleTxt->Owner().SetActive(title.find_first_not_of(" \t\n") != std::string::npos);
    msgTxt->text = message;
    callback = std::move(onClosed);
    // Frame must not run yet, or the release of the touch that opened the window could close it.
    SetEnabled(false);
    Owner().SetActive(true);
    StartRoutine("WaitAndEnable", WaitAndEnable());
}

void WindowMessage::Show(const std::string& title, Color titleColor, const std::string& message, Callback onClosed) {
    titleTxt->color = titleColor;
    Show(title, message, std::move(onClosed));
}

void WindowMessage::ShowWithIcon(const std::string& title, Color titleColor, const std::string& message,
                                 Callback onClosed, Icon iconEnum) {
    // Frame switches the icon off at closing, so a plain Show after that has none.
    centerIcon->SetEnabled(true);
    if (iconEnum == Icon::NUKE) centerIcon->picture = nukeSprite;
    Show(title, titleColor, message, std::move(onClosed));
}

Routine WindowMessage::WaitAndEnable() {
    co_await Seconds(0.5f);
    SetEnabled(true);
}

void WindowMessage::Frame() {
    if (!Input::PointerReleased() && !Input::BackReleased()) return;
    // Undoes what the coloured and icon forms set, before a callback can show the next notice.
    titleTxt->color = {};
    centerIcon->SetEnabled(false);
    Hide();
    // Taken first, so that a callback that shows the window again keeps the new one.
    if (const Callback onClosed = std::exchange(callback, {})) onClosed();
}

void WindowMessage::Hide() {
    SetEnabled(false);
    Owner().SetActive(false);
}

}  // namespace talvoran
