#include "engine/scene/Phase.h"
#include "engine/system/Files.h"
#include "engine/system/PerRun.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/WindowMessage.h"

namespace talvoran {
namespace {

PerRun<bool> told;

/// Once a save fails, say a full disk or a folder that can no longer be written, the player hears of it, once in the
/// run: what is played from then on may not be kept. The log names each file.
const PhaseHook telling(Phase::Layout, [] {
    if (*told || Files::FailedSaves() == 0) return;
    *told = true;
    WindowMessage::Instance().Show(Localization::GlobalStr("SAVE_FAILED_TITLE"),
                                   Localization::GlobalStr("SAVE_FAILED"));
});

}  // namespace
}  // namespace talvoran
