#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/localization/LanguageManager.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class Text;

/// The button of one language.
class LangButton : public Component {
public:
    Ref<Text> text;
    Ref<Object> currentMark;  ///< shown on the language that the game speaks
    LanguageEvents onLangSelected;

    void Setup(const Language& language);
    void OnButton() { onLangSelected(lang); }
    /// Shows `currentMark` when its language is the game's.
    void MarkCurrent();

    static void Describe(Type<LangButton>& type);

private:
    Language lang;
};

/// Offers a button for each language. It lies on or below its `canvas`, and so takes the back key while that is shown.
class ChooseLanguage : public ABackButtonHandler {
public:
    Ref<Object> canvas;
    Ref<Object> panel;  ///< lays the buttons out
    Ref<Object> btnPref;
    Event<> onLanguageChanged;

    void Show(Callback call);
    void Back();
    void HandleBackButton() override { Back(); }
    void SelectedLanguage(const Language& language);

    static void Describe(Type<ChooseLanguage>& type);

private:
    void MarkCurrent();
    void Started() override { canvas->SetActive(false); }

    Callback callback;
    bool btnsReady = false;
};

}  // namespace talvoran
