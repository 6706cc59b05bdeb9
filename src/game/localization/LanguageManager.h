#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// A named factor of a language, for text sizes.
struct LanguageProperty {
    std::string _name;
    float _value = 0;

    static void Describe(Type<LanguageProperty>& type);
};

struct Language {
    std::string name;  ///< in its own tongue
    std::string code;  ///< as in the string tables
    bool useSpecialCharacters = false;
    bool requireFont = false;
    bool useScale = false;
    float scale = 1;
    List<LanguageProperty> properties;

    /// Null when it has none of that name.
    const LanguageProperty* GetProperty(const std::string& propertyName) const;

    static void Describe(Type<Language>& type);
};

using LanguageEvents = Event<Language>;

/// The languages on offer. It is the resource "LanguageManager" itself, not a copy.
class LanguageManager : public Component {
public:
    List<Language> languages;

    static LanguageManager& Instance();

    /// Null for an unlisted code.
    const Language* GetLangByCode(const std::string& code) const;
    /// The player's, or the first listed when that one is not.
    const Language& GetLanguage() const;
    /// Does not save the settings.
    void ChangeLanguage(const Language& lang);
    bool DoesCurrLangUseSpecalChars() const { return GetLanguage().useSpecialCharacters; }

    static void Describe(Type<LanguageManager>& type);
};

}  // namespace talvoran
