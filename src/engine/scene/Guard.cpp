/*
 * Writes an error that game code raised to the log, with the type and object if the culprit is a
 * component.
 */
#include "engine/scene/Guard.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/Component.h"

namespace talvoran {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search ends at the first "<", so "a::Slot<b::Ship>" becomes "Slot<b::Ship>" and not
    // "Ship>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ReportFailure(const std::exception& error, const Entity* culprit, std::string_view where) {
    // A null culprit fails the cast too and gets the short form.
    if (const auto* component = dynamic_cast<const Component*>(culprit))
        Log::Error("{} on \"{}\", in {}: {}", TypeName(typeid(*component)), component->Owner().Path(), where,
                   error.what());
    else
        Log::Error("In {}: {}", where, error.what());
}

}  // namespace talvoran
