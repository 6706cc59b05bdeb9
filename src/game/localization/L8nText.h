#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Text;
class WorldText;
struct Language;

enum class TextCase { Unchanged, Lower, Upper, Title };

/// Shows a global string in the text on its object.
class L8nTextUI : public Component {
public:
    std::string strTag;
    std::string sufix;
    TextCase textCase = TextCase::Unchanged;

    void Localize() { Localize(sufix); }
    void Localize(const std::string& suffix);

    static void Describe(Type<L8nTextUI>& type);

private:
    void Started() override;

    bool localized = false;
};

/// The caption of a switch: "Sound: On".
class L8nTextUIOnOff : public L8nTextUI {
public:
    void LocalizeWithOn() { LocalizeWithOnOff(true); }
    void LocalizeWithOff() { LocalizeWithOnOff(false); }
    void LocalizeWithOnOff(bool isOn);

    static void Describe(Type<L8nTextUIOnOff>& type);
};

/// Breaks the lines of a text in the world, and scales it for the language.
class L8nTextMeshWrapped : public Component {
public:
    Ref<WorldText> textMesh;  ///< its object's own if unset
    int wrapWidth = 0;        ///< characters to a line; 0 does not wrap
    bool useTextScale = false;

    const std::string& text() const;
    void SetText(const std::string& newText);
    std::string WrapString(const std::string& unwrapped) const;

    static void Describe(Type<L8nTextMeshWrapped>& type);

private:
    void Created() override;
    void Started() override;
};

/// Scales a text's font for the languages that need it.
class L8nScaleTextSize : public Component {
public:
    Ref<Text> text;
    bool useProperty = false;
    std::string languagePropertieName;

    void SetPropertyValue(const Language& lang, const std::string& propertyName);
    void SetDefaultValues(const Language& lang);

    static void Describe(Type<L8nScaleTextSize>& type);

private:
    void Started() override;
};

}  // namespace talvoran
