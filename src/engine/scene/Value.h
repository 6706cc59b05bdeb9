#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace talvoran {

/// The argument of a call by name or of a wired event. Numbers, flags and enumerators convert to each other.
class Value {
public:
    Value() = default;
    Value(const char* text) : held(std::string(text)) {}
    template <class T>
    Value(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            held = static_cast<double>(value);
        else if constexpr (IsRef<T>)
            held = Ref<Entity>(value.Target());
        else if constexpr (std::derived_from<T, Entity>)
            held = Ref<Entity>(const_cast<T&>(value));
        else
            held = value;
    }

    bool IsEmpty() const { return !held.has_value(); }
    template <class T>
    bool Holds() const {
        return std::any_cast<T>(&held) != nullptr;
    }

    /// Raises an error when the value is of another kind.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>)
            return static_cast<T>(Exactly<double>());
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(Whole());
        else if constexpr (IsRef<T>)
            return T(dynamic_cast<decltype(T().Get())>(Exactly<Ref<Entity>>().Get()));
        else
            return Exactly<T>();
    }

private:
    template <class T>
    const T& Exactly() const {
        const T* value = std::any_cast<T>(&held);
        if (!value) ThrowMismatch(typeid(T));
        return *value;
    }
    int Whole() const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any held;
};

}  // namespace talvoran
