/*
 * Keeps the text as given and hands the mesh a copy with line breaks put in, unless wrapping is
 * off. Lengths are counted in UTF-8 characters, not bytes, so that no character is cut in two.
 */
#include "game/menus/widgets/SmartTextMesh.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"
#include "engine/ui/text/WorldText.h"

namespace talvoran {

namespace {

std::string TrimEnd(std::string text) {
    // For a blank text the search yields npos, and npos + 1 is 0, so everything is erased.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

}  // namespace

void SmartTextMesh::Describe(Type<SmartTextMesh>& type) {
    type.Field<&SmartTextMesh::TheMesh>()
        .Field<&SmartTextMesh::UnwrappedText>()
        .Field<&SmartTextMesh::MaxWidth>()
        .Operation("SetText", &SmartTextMesh::SetText);
}
TALVORAN_COMPONENT(SmartTextMesh);

void SmartTextMesh::SetText(const std::string& newText) {
    if (!TheMesh) TheMesh = Get<WorldText>();
    UnwrappedText = newText;
    TheMesh->text = MaxWidth == 0 ? UnwrappedText : Wrapped();
}

std::string SmartTextMesh::Wrapped() const {
    std::string wrapped;
    for (const std::string& word : Utf8::Split(UnwrappedText, " ")) {
        if (float(Utf8::Length(wrapped)) > MaxWidth) wrapped = TrimEnd(wrapped) + "\n";
        wrapped += BreakLongWord(word) + " ";
    }
    return wrapped;
}

std::string SmartTextMesh::BreakLongWord(const std::string& word) const {
    const size_t length = Utf8::Length(word);
    if (float(length) <= MaxWidth) return word;
    // At least 1, or a MaxWidth below 1 would keep the loop from advancing. With a MaxWidth of 4,
    // a word of 10 characters becomes pieces of 4, 4 and 2.
    const size_t chunk = std::max(FloorToInt(MaxWidth), 1);
    std::string lines;
    for (size_t first = 0; first < length; first += chunk) lines += Utf8::Substring(word, first, chunk) + "\n";
    return TrimEnd(lines);
}

}  // namespace talvoran
