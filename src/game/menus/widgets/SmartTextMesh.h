#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class WorldText;

/// Breaks a text in the world into lines by counting its characters.
class SmartTextMesh : public Component {
public:
    Ref<WorldText> TheMesh;  ///< its object's own if unset
    std::string UnwrappedText;
    float MaxWidth = 0;  ///< characters; 0 does not wrap

    const std::string& text() const { return UnwrappedText; }
    void SetText(const std::string& newText);

    static void Describe(Type<SmartTextMesh>& type);

private:
    std::string Wrapped() const;
    std::string BreakLongWord(const std::string& word) const;
};

}  // namespace talvoran
