/*
 * Describes the fields of an ad entry to the engine and decides whether the entry names a
 * placement.
 */
#include "game/services/ads/AdInfo.h"

#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"

namespace talvoran::AD {

void AdInfo::Describe(Type<AdInfo>& type) {
    type.Field<&AdInfo::adType>()
        .Field<&AdInfo::adAction>()
        .Field<&AdInfo::position>()
        .Field<&AdInfo::executeAtEnd>()
        .Field<&AdInfo::manual>()
        .Field<&AdInfo::adName>()
        .Field<&AdInfo::waitForIntersClosed>();
}

// A name made up of blanks counts as no placement, just as an empty one does.
bool AdInfo::HasPlacement() const { return !Utf8::Trim(adName).empty(); }

}  // namespace talvoran::AD
