#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace talvoran {

class Entity;

/// A type's name as the code spells it, without namespaces.
std::string TypeName(const std::type_info& type);
void ReportFailure(const std::exception& error, const Entity* culprit, std::string_view where);

/// Runs game code. An error that it raises is logged, with the component at fault, and the game goes on.
template <class Work>
void Guard(const Entity* culprit, std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFailure(error, culprit, where);
    }
}

}  // namespace talvoran
