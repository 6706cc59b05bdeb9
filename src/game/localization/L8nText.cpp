/*
 * Puts localized strings into texts and fits texts to the player's language. A caption looks up
 * its tag, adds a suffix and applies its letter case; the on/off caption merely builds another
 * suffix and takes the same path. The two remaining components handle text that is already there,
 * one by wrapping and scaling, the other by changing the font size. They read the language once,
 * in `Started`, and do not follow a later change by themselves.
 */
#include "game/localization/L8nText.h"

#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/text/WorldText.h"
#include "game/app/Utilities.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/Localization.h"

namespace talvoran {

void L8nTextUI::Describe(Type<L8nTextUI>& type) {
    // Both overloads go by one name, and the lambdas are what tells them apart, since a bare
    // member pointer would be ambiguous. Without an argument `sufix` is used.
    type.Order(-10)
        .Field<&L8nTextUI::strTag>()
        .Field<&L8nTextUI::sufix>()
        .Field<&L8nTextUI::textCase>()
        .Operation("Localize", [](L8nTextUI& self) { self.Localize(); })
        .Operation("Localize", [](L8nTextUI& self, std::string suffix) { self.Localize(suffix); });
}
TALVORAN_COMPONENT(L8nTextUI);

// A caption that was set before its panel first showed keeps its suffix.
void L8nTextUI::Started() {
    if (!localized) Localize();
}

void L8nTextUI::Localize(const std::string& suffix) {
    const Ref<Text> label = Get<Text>();
    if (!label) return;
    // Raised only once a label is found, so a call that found none leaves `Started` to try again.
    localized = true;
    const std::string text = Localization::GlobalStr(strTag) + suffix;
    // The case applies to the suffix as well: "Sound" with ": On" becomes "SOUND: ON" under
    // `Upper`.
    switch (textCase) {
        case TextCase::Unchanged: label->text = text; break;
        case TextCase::Lower: label->text = Utf8::ToLower(text); break;
        case TextCase::Upper: label->text = Utf8::ToUpper(text); break;
        case TextCase::Title: label->text = ToTitle(text); break;
    }
}

void L8nTextUIOnOff::Describe(Type<L8nTextUIOnOff>& type) {
    type.Base<L8nTextUI>()
        .Operation("LocalizeWithOn", &L8nTextUIOnOff::LocalizeWithOn)
        .Operation("LocalizeWithOff", &L8nTextUIOnOff::LocalizeWithOff)
        .Operation("LocalizeWithOnOff", &L8nTextUIOnOff::LocalizeWithOnOff);
}
TALVORAN_COMPONENT(L8nTextUIOnOff);

void L8nTextUIOnOff::LocalizeWithOnOff(bool isOn) {
    // This suffix takes the place of `sufix`, which is not shown here.
    Localize(": " + Localization::GlobalStr(isOn ? "MENU_ON" : "MENU_OFF"));
}

void L8nTextMeshWrapped::Describe(Type<L8nTextMeshWrapped>& type) {
    type.Field<&L8nTextMeshWrapped::textMesh>()
        .Field<&L8nTextMeshWrapped::wrapWidth>()
        .Field<&L8nTextMeshWrapped::useTextScale>()
        .Operation("SetText", &L8nTextMeshWrapped::SetText);
}
TALVORAN_COMPONENT(L8nTextMeshWrapped);

void L8nTextMeshWrapped::Created() {
    if (!textMesh) textMesh = Get<WorldText>();
}

void L8nTextMeshWrapped::Started() {
    if (!textMesh) return Log::Error("No 3D text component was found on \"{}\"", Owner().Path());
    const Language& language = LanguageManager::Instance().GetLanguage();
    // Both the component and the language must ask for scaling. The factor multiplies the present
    // scale, so 0.5 with a language scale of 0.8 becomes 0.4.
    if (useTextScale && language.useScale)
        textMesh->Owner().SetLocalScale(textMesh->Owner().LocalScale() * language.scale);
}

const std::string& L8nTextMeshWrapped::text() const { return textMesh->text; }

void L8nTextMeshWrapped::SetText(const std::string& newText) {
    // `textMesh` must be present by now, as it must for `text()`.
    textMesh->text = wrapWidth > 0 ? WrapString(newText) : newText;
}

std::string L8nTextMeshWrapped::WrapString(const std::string& unwrapped) const {
    std::string lines, line;
    for (const std::string& word : Utf8::Split(unwrapped, " ")) {
        // The line is closed when the next word would bring it to `wrapWidth` or beyond. At width
        // 10, "one two three four" breaks before "three" (13 characters) and again before "four"
        // (exactly 10). Words are never split, and each keeps a space after it.
        if (static_cast<int>(Utf8::Length(line + word)) >= wrapWidth) lines += std::exchange(line, {}) + "\n";
        line += word + " ";
    }
    return lines + line;
}

void L8nScaleTextSize::Describe(Type<L8nScaleTextSize>& type) {
    type.Field<&L8nScaleTextSize::text>()
        .Field<&L8nScaleTextSize::useProperty>()
        .Field<&L8nScaleTextSize::languagePropertieName>()
        .Operation("SetDefaultValues", &L8nScaleTextSize::SetDefaultValues);
}
TALVORAN_COMPONENT(L8nScaleTextSize);

void L8nScaleTextSize::Started() {
    const Language& language = LanguageManager::Instance().GetLanguage();
    if (text && language.useScale && useProperty) SetPropertyValue(language, languagePropertieName);
}

void L8nScaleTextSize::SetPropertyValue(const Language& lang, const std::string& propertyName) {
    // The fraction is dropped: size 30 with a factor of 0.85 gives 25. A language without the
    // property leaves the size alone.
    if (const LanguageProperty* property = lang.GetProperty(propertyName))
        text->fontSize = std::trunc(property->_value * text->fontSize);
}

void L8nScaleTextSize::SetDefaultValues(const Language& lang) {
    // Works from the present size, so repeated calls add up: at scale 0.5, 30 becomes 15 and then
    // 7. It does not look at `useScale`, and `text` must be set.
    text->fontSize = std::trunc(lang.scale * text->fontSize);
}

}  // namespace talvoran
