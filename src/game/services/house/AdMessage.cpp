/*
 * Runs a popup that shows one picture at a time and moves on to the next when it is left. Show
 * keeps the callback and opens the canvas; Back, which CenterBtnAct also ends in, hides it and
 * calls back through Close. AdStore follows the same path, but hides the banner instead of showing
 * a picture.
 */
#include "game/services/house/AdMessage.h"

#include "engine/scene/Type.h"
#include "engine/system/Device.h"
#include "engine/ui/canvas/Text.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

bool StorePage::Open() const { return !Address().empty() && OpenUrl(Address()); }

void AdMessage::Describe(Type<AdMessage>& type) {
    DescribePage(type);
    type.Field<&AdMessage::messages>()
        .Field<&AdMessage::canvas>()
        .Field<&AdMessage::titleTxt>()
        .Operation("Back", &AdMessage::Back)
        .Operation("CenterBtnAct", &AdMessage::CenterBtnAct);
}
TALVORAN_COMPONENT(AdMessage);

void AdMessage::Started() {
    for (const Ref<Object>& picture : messages) picture->SetActive(false);
    canvas->SetActive(false);
}

void AdMessage::Show(Callback onClose, const std::string& title) {
    titleTxt->text = title;
    callback = std::move(onClose);
    Picture().SetActive(true);
    canvas->SetActive(true);
}

/// The count is shared with popups that may have more pictures.
Object& AdMessage::Picture() const { return *messages[messages.HasIndex(*picIndex) ? *picIndex : 0]; }

void AdMessage::Back() {
    // The picture is hidden before the index moves, because Picture looks it up by that index.
    // With three pictures, leaving the one at 2 makes the index 3, which wraps to 0.
    Picture().SetActive(false);
    if (++*picIndex >= messages.Count()) *picIndex = 0;
    Close();
}

void AdMessage::Close() {
    canvas->SetActive(false);
    // The call runs on a copy, so the callback may open the popup again and replace the stored
    // one.
    if (const Callback call = callback) call();
}

void AdMessage::CenterBtnAct() {
    OpenStoreURL();
    // Back is virtual, so in an AdStore this also brings the banner back.
    Back();
}

void AdMessage::OpenStoreURL() const {
    if (Open()) GameEventsManager::Instance().OpenedInternalAdMessage(Address());
}

void AdStore::Describe(Type<AdStore>& type) {
    type.Base<AdMessage>().Field<&AdStore::adinfo>().Operation("ShowStore", &AdStore::ShowStore);
}
TALVORAN_COMPONENT(AdStore);

void AdStore::Show(Callback onClose, const std::string&) {
    callback = std::move(onClose);
    AD::AdmobManager::Instance()->Hide(adinfo);
    canvas->SetActive(true);
}

void AdStore::Back() {
    AD::AdmobManager::Instance()->Show(adinfo);
    Close();
}

}  // namespace talvoran
