/*
 * Finds languages by code and their factors by name, and carries out a change of language. The
 * manager keeps no selection of its own: `StateKeeper` holds the chosen code, and `GetLanguage`
 * resolves it afresh at each call.
 */
#include "game/localization/LanguageManager.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/localization/Localization.h"

namespace talvoran {

void LanguageProperty::Describe(Type<LanguageProperty>& type) {
    type.Field<&LanguageProperty::_name>().Field<&LanguageProperty::_value>();
}

void Language::Describe(Type<Language>& type) {
    type.Field<&Language::name>()
        .Field<&Language::code>()
        .Field<&Language::useSpecialCharacters>()
        .Field<&Language::requireFont>()
        .Field<&Language::useScale>()
        .Field<&Language::scale>()
        .Field<&Language::properties>();
}

const LanguageProperty* Language::GetProperty(const std::string& propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &LanguageProperty::_name);
    // Points into `properties`, so it must not be kept across a change to that list.
    return found == properties.end() ? nullptr : &*found;
}

void LanguageManager::Describe(Type<LanguageManager>& type) { type.Field<&LanguageManager::languages>(); }
TALVORAN_COMPONENT(LanguageManager);

LanguageManager& LanguageManager::Instance() {
    static Ref<LanguageManager> instance;
    // Loaded at the first call, and again should the handle have become empty.
    if (!instance) instance = LoadResource("LanguageManager")->Get<LanguageManager>();
    return *instance;
}

const Language* LanguageManager::GetLangByCode(const std::string& code) const {
    const auto found = std::ranges::find(languages, code, &Language::code);
    return found == languages.end() ? nullptr : &*found;
}

const Language& LanguageManager::GetLanguage() const {
    const Language* currentLanguage = GetLangByCode(StateKeeper::Instance().lang);
    // `languages` must have at least one entry for this fallback.
    return currentLanguage ? *currentLanguage : languages.front();
}

void LanguageManager::ChangeLanguage(const Language& lang) {
    // The choice has to be stored first, because `Reload` reads the code back from `StateKeeper`.
    StateKeeper::Instance().ChangeLanguage(lang);
    Localization::Reload();
}

}  // namespace talvoran
