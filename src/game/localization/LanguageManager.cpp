#include "game/localization/LanguageManager.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/localization/Localization.h"

namespace talvoran {

void LanguageProperty::Describe(Type<LanguageProperty>& type) {
    type.Field("_name", &LanguageProperty::_name).Field("_value", &LanguageProperty::_value);
}

void Language::Describe(Type<Language>& type) {
    type.Field("name", &Language::name)
        .Field("code", &Language::code)
        .Field("useSpecialCharacters", &Language::useSpecialCharacters)
        .Field("requireFont", &Language::requireFont)
        .Field("useScale", &Language::useScale)
        .Field("scale", &Language::scale)
        .Field("properties", &Language::properties);
}

const LanguageProperty* Language::GetProperty(const std::string& propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &LanguageProperty::_name);
    return found == properties.end() ? nullptr : &*found;
}

void LanguageManager::Describe(Type<LanguageManager>& type) { type.Field("languages", &LanguageManager::languages); }
TALVORAN_COMPONENT(LanguageManager);

LanguageManager& LanguageManager::Instance() {
    static Ref<LanguageManager> instance;
    if (!instance) instance = LoadResource("LanguageManager")->Get<LanguageManager>();
    return *instance;
}

const Language* LanguageManager::GetLangByCode(const std::string& code) const {
    const auto found = std::ranges::find(languages, code, &Language::code);
    return found == languages.end() ? nullptr : &*found;
}

const Language& LanguageManager::GetLanguage() const {
    const Language* currentLanguage = GetLangByCode(StateKeeper::Instance().lang);
    return currentLanguage ? *currentLanguage : languages.front();
}

void LanguageManager::ChangeLanguage(const Language& lang) {
    StateKeeper::Instance().ChangeLanguage(lang);
    Localization::Reload();
}

}  // namespace talvoran
