#include "engine/system/PerRun.h"

#include <vector>

namespace talvoran {
namespace {

std::vector<PerRunBase*>& Made() {
    static std::vector<PerRunBase*> made;
    return made;
}

}  // namespace

void PerRunBase::Enlist() { Made().push_back(this); }

void PerRunBase::EndAll() {
    // Ending one may make another anew, which then ends in its turn.
    while (!Made().empty()) {
        PerRunBase* youngest = Made().back();
        Made().pop_back();
        youngest->End();
    }
}

}  // namespace talvoran
