#pragma once

#include "game/core/Task.h"

/// Tells pending work that the application is quitting.
namespace talvoran::Corvane::Core::ApplicationUtils {

bool IsQuitting();
CancellationToken QuitCancellationToken();

}  // namespace talvoran::Corvane::Core::ApplicationUtils
