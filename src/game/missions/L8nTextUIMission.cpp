#include "game/missions/L8nTextUIMission.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "game/missions/MissionManager.h"

namespace talvoran {

void L8nTextUIMission::Describe(Type<L8nTextUIMission>& type) {
    type.Field<&L8nTextUIMission::strTag>().Field<&L8nTextUIMission::sufix>().Operation("Localize",
                                                                                        &L8nTextUIMission::Localize);
}
TALVORAN_COMPONENT(L8nTextUIMission);

void L8nTextUIMission::Localize() {
    const Ref<Text> label = Get<Text>();
    if (!label) return Log::Info("Component not Found.");
    label->text = MissionManager::Instance()->currentMission->GetLocalizedMsg(strTag) + sufix;
}

}  // namespace talvoran
