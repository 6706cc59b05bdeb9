/*
 * Writes a message of the current mission, followed by a fixed suffix, into the text component
 * beside it, at the start and whenever `Localize` is called.
 */
#include "game/missions/L8nTextUIMission.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/text/WorldText.h"
#include "game/missions/MissionManager.h"

namespace talvoran {

void L8nTextUIMission::Describe(Type<L8nTextUIMission>& type) {
    type.Field<&L8nTextUIMission::strTag>().Field<&L8nTextUIMission::sufix>().Operation("Localize",
                                                                                        &L8nTextUIMission::Localize);
}
TALVORAN_COMPONENT(L8nTextUIMission);

void L8nTextUIMission::Localize() {
    const Ref<Text> label = Get<Text>();
    // Looked up only without a canvas text, so the canvas text wins if the object has both.
    const Ref<WorldText> words = label ? nullptr : Get<WorldText>();
    if (!label && !words) return Log::Info("Component not Found.");
    std::string& shown = label ? label->text : words->text;
    shown = MissionManager::Instance()->currentMission->GetLocalizedMsg(strTag) + sufix;
}

}  // namespace talvoran
