/*
 * Creates named persistent objects, but returns null once the application is quitting, so callers
 * must check the result.
 */
#include "game/core/Singleton.h"

#include "game/core/ApplicationUtils.h"

namespace talvoran::Corvane::Core {

Ref<Object> CreatePersistentObject(std::string name) {
    if (ApplicationUtils::IsQuitting()) return {};
    const Ref<Object> object = Object::Create(std::move(name));
    object->MakePersistent();
    return object;
}

}  // namespace talvoran::Corvane::Core
