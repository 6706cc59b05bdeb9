/*
 * Turns the quit phase into a flag to poll and a stop token for pending work, both reset in the
 * earliest phase.
 */
#include "game/core/ApplicationUtils.h"

#include "engine/scene/Phase.h"
#include "engine/system/PerRun.h"

namespace talvoran::Corvane::Core::ApplicationUtils {
namespace {

PerRun<bool> isQuitting;
PerRun<CancellationSource> _quitCancellationTokenSource;

void Initialize() {
    *isQuitting = false;
    *_quitCancellationTokenSource = {};
}

void OnQuitting() {
    *isQuitting = true;
    // The flag is set before this, so work woken by the stop request already finds `IsQuitting()`
    // true.
    _quitCancellationTokenSource->request_stop();
}

const PhaseHook initializing(Phase::Earliest, Initialize, -1);
const PhaseHook quitting(Phase::Quit, OnQuitting, -1);

}  // namespace

bool IsQuitting() { return *isQuitting; }
CancellationToken QuitCancellationToken() { return _quitCancellationTokenSource->get_token(); }

}  // namespace talvoran::Corvane::Core::ApplicationUtils
