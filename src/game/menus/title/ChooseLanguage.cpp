/*
 * Makes the language buttons when the screen first opens, and passes a press on one of them to the
 * language manager. The press goes from the button's event to SelectedLanguage, which changes the
 * language, then moves the mark, and only then tells the subscribers. The mark is read back from
 * the manager, so it must follow the change.
 */
#include "game/menus/title/ChooseLanguage.h"

#include <utility>

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void LangButton::Describe(Type<LangButton>& type) {
    type.Field<&LangButton::text>().Field<&LangButton::currentMark>().Field<&LangButton::onLangSelected>().Operation(
        "OnButton", &LangButton::OnButton);
}
TALVORAN_COMPONENT(LangButton);

void LangButton::Setup(const Language& language) {
    lang = language;
    text->text = lang.name;
    MarkCurrent();
}

void LangButton::MarkCurrent() {
    if (currentMark) currentMark->SetActive(lang.code == LanguageManager::Instance().GetLanguage().code);
}

void ChooseLanguage::Describe(Type<ChooseLanguage>& type) {
    type.Field<&ChooseLanguage::canvas>()
        .Field<&ChooseLanguage::panel>()
        .Field<&ChooseLanguage::btnPref>()
        .Field<&ChooseLanguage::onLanguageChanged>()
        .Operation("Back", &ChooseLanguage::Back);
}
TALVORAN_COMPONENT(ChooseLanguage);

void ChooseLanguage::Show(Callback call) {
    callback = std::move(call);
    canvas->SetActive(true);
    // The exchange reads the flag and sets it in one step. The first call gets false and builds
    // the buttons; a later one gets true and just moves the mark, so no button is built twice.
    if (std::exchange(btnsReady, true)) {
        MarkCurrent();
        return;
    }
    for (const Language& language : LanguageManager::Instance().languages) {
        LangButton& button = *Instantiate(btnPref, panel)->Get<LangButton>();
        button.Owner().name = "btn Language";
        button.Owner().SetLocalScale(Vec3(0.9f));
        button.Setup(language);
        button.onLangSelected.Subscribe(this, &ChooseLanguage::SelectedLanguage);
    }
}

void ChooseLanguage::Back() {
    canvas->SetActive(false);
    if (callback) callback();
}

void ChooseLanguage::SelectedLanguage(const Language& language) {
    LanguageManager::Instance().ChangeLanguage(language);
    MarkCurrent();
    onLanguageChanged();
}

void ChooseLanguage::MarkCurrent() {
    for (const Ref<LangButton>& button : panel->GetAllInChildren<LangButton>(Include::Inactive)) button->MarkCurrent();
}

}  // namespace talvoran
