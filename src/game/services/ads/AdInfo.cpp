#include "game/services/ads/AdInfo.h"

#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"

namespace talvoran::AD {

void AdInfo::Describe(Type<AdInfo>& type) {
    type.Field("adType", &AdInfo::adType)
        .Field("adAction", &AdInfo::adAction)
        .Field("position", &AdInfo::position)
        .Field("executeAtEnd", &AdInfo::executeAtEnd)
        .Field("manual", &AdInfo::manual)
        .Field("adName", &AdInfo::adName)
        .Field("waitForIntersClosed", &AdInfo::waitForIntersClosed);
}

bool AdInfo::HasPlacement() const { return !Utf8::Trim(adName).empty(); }

}  // namespace talvoran::AD
