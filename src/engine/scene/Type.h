#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Codec.h"

namespace talvoran {

/// Something that data can call on an object or component, with one value at most.
struct Operation {
    std::string name;
    std::function<void(void* self, const Value&)> call;
    Value (*parse)(const Data&, Reader&) = nullptr;  ///< null when it takes no value

    void operator()(Entity& target, const Value& value) const { call(&target, value); }
};

/// What can be done with the values of one C++ type.
struct ValueType {
    void (*read)(void* value, const Data&, Reader&);
    void (*copy)(void* to, const void* from);
    void (*relink)(void* value, const Remap&);
    // Null for lists, records and events, which calls do not carry.
    Value (*parse)(const Data&, Reader&) = nullptr;
    Value (*get)(const void* value) = nullptr;
    void (*set)(void* value, const Value&) = nullptr;
};

/// The numbers that data may give a field, both ends included. A list or vector keeps each of its numbers within.
struct Limits {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();

    /// Raises an error that names the place when a number written there lies outside.
    void Check(std::string_view fieldName, const Data& data) const;
    bool operator==(const Limits&) const = default;
};

/// Something that data can set: a member, or a pair of accessors. `self` is the `Entity`, or the plain record.
struct Field {
    Operation setter;                          ///< named like the field; its call is empty if calls cannot set it
    std::function<Value(void* self)> get;      ///< empty likewise
    std::function<void*(void* self)> address;  ///< empty for a pair of accessors
    const ValueType* type = nullptr;
    Limits limits;

    void Copy(void* to, void* from, const Remap& remap) const;
};

/// What must hold between the fields of a record or component once all of them are read.
struct Requirement {
    std::function<bool(const void* self)> holds;
    std::string reason;
};

/// All that loading, copying, event wiring and the content check know about a kind of component or record.
struct TypeInfo {
    std::string name;
    int order = 0;
    std::unique_ptr<Component> (*make)() = nullptr;
    std::deque<Field> fields;
    std::deque<Operation> operations;
    std::vector<Requirement> requirements;
    bool madeByCode = false;  ///< some code adds it to an object

    const Field* FindField(std::string_view fieldName) const;
    /// The operations of that name, and the field's setter if there is one.
    std::vector<const Operation*> FindOperations(std::string_view operationName) const;
    /// Raises an error that names the place when the field is unknown or its value does not fit.
    void ReadField(void* self, std::string_view fieldName, const Data& data, Reader& reader) const;
    /// Raises an error that names the place when a requirement does not hold.
    void CheckRequirements(const void* self, const Data& place) const;
    void AddMember(std::string fieldName, const ValueType& type, std::function<void*(void*)> address);

    static const TypeInfo* Named(std::string_view typeName);
    /// Every registered kind of component, by name.
    static std::vector<const TypeInfo*> Registered();
    /// A kind that was never registered has no fields, and cannot be copied with its object.
    static const TypeInfo& Of(const std::type_info& type);
    static bool Register(const std::type_info& type, void (*describe)(TypeInfo&));
};

namespace codec {

template <class T>
Value Parse(const Data& data, Reader& reader) {
    T value{};
    ReadValue(data, value, reader);
    return value;
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type{
        [](void* value, const Data& data, Reader& reader) { ReadValue(data, *static_cast<T*>(value), reader); },
        [](void* to, const void* from) {
            if constexpr (std::derived_from<T, WiredEvent>)
                static_cast<T*>(to)->CopyWiring(*static_cast<const T*>(from));
            else
                *static_cast<T*>(to) = *static_cast<const T*>(from);
        },
        [](void* value, const Remap& remap) { RelinkValue(*static_cast<T*>(value), remap); }};
    if constexpr (!IsList<T> && !IsOptional<T> && !Record<T> && !std::derived_from<T, WiredEvent>) {
        type.parse = &Parse<T>;
        type.get = [](const void* value) { return Value(*static_cast<const T*>(value)); };
        type.set = [](void* value, const Value& from) { *static_cast<T*>(value) = from.As<T>(); };
    }
    return type;
}

template <class T>
inline constexpr ValueType valueType = MakeValueType<T>();

/// The type in which an operation's parameter travels.
template <class Param, class Plain = std::remove_cvref_t<Param>>
using Carried = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

}  // namespace codec

/// The name of a data member, as the compiler spells it in the signature of this function:
/// `MemberName<&Beacon::range>()` is "range".
template <auto member>
constexpr std::string_view MemberName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t end = signature.find_first_of(";]", signature.find("member = "));
    constexpr std::size_t begin = signature.rfind("::", end) + 2;
    static_assert(end != std::string_view::npos && begin > 1 && begin < end, "not a pointer to a data member");
    return signature.substr(begin, end - begin);
}

/// Collects the description of `T`. A field takes its name from its member, unless data knows it by another:
///
///     void Beacon::Describe(Type<Beacon>& type) {
///         type.Field<&Beacon::range>().Min(0)
///             .Field<&Beacon::flashes>().Range(1, 10)
///             .Field("onFlash", &Beacon::whenFlashing)
///             .Require([](const Beacon& beacon) { return beacon.flashes <= beacon.range; }, "more flashes than range")
///             .Operation("Silence", &Beacon::Silence);
///     }
///     TALVORAN_COMPONENT(Beacon);
///
/// A limit belongs to the field described just before it, and the loader refuses, with file and line, a number that
/// lies outside. Every component also has the field `enabled`. Only described fields are copied with a template.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over a base class's description. A class with no `Describe` of its own has that of its base.
    template <class B>
    Type& Base() {
        Type<B>::DescribeInto(info);
        return *this;
    }

    /// Lower orders are created, enabled, started and run first. Most of the game is at 0, the engine below.
    Type& Order(int order) {
        info.order = order;
        return *this;
    }

    /// A field that data names as the code names its member, so the name is written once.
    template <auto member>
    Type& Field() {
        return Field(std::string(MemberName<member>()).c_str(), member);
    }

    /// A field that data names otherwise than the member.
    template <class V, class C>
    Type& Field(const char* name, V C::*member) {
        info.AddMember(name, codec::valueType<V>, [member](void* self) -> void* { return &(Self(self).*member); });
        return *this;
    }

    /// A field behind accessors. The setter is also called while loading, before the component is created.
    template <class Getter, class Setter>
    Type& Property(const char* name, Getter get, Setter set) {
        using V = codec::Carried<std::invoke_result_t<Getter, T&>>;
        info.fields.push_back(
            {Taking<V>(name, set), [get](void* self) { return Value(V(std::invoke(get, Self(self)))); }, {}});
        return *this;
    }

    /// The least number that data may give the field described last.
    Type& Min(double lowest) { return Range(lowest, std::numeric_limits<double>::infinity()); }
    /// The numbers that data may give the field described last, both ends included.
    Type& Range(double lowest, double highest) {
        info.fields.back().limits = {lowest, highest};
        return *this;
    }

    /// A rule between fields, checked once the record, or every field of the component in a file, is read.
    template <class Rule>
    Type& Require(Rule rule, const char* reason) {
        info.requirements.push_back({[rule](const void* self) { return rule(Self(const_cast<void*>(self))); }, reason});
        return *this;
    }

    /// A method with one parameter at most. Overloads may share a name.
    template <class R, class C, class... Param>
    Type& Operation(const char* name, R (C::*method)(Param...)) {
        return Add<Param...>(name, method);
    }
    template <class R, class C, class... Param>
    Type& Operation(const char* name, R (C::*method)(Param...) const) {
        return Add<Param...>(name, method);
    }
    template <class R, class... Param>
    Type& Operation(const char* name, R (*function)(T&, Param...)) {
        return Add<Param...>(name, function);
    }
    /// A lambda without captures, such as `[](Beacon& self, float range) { ... }`.
    template <class Lambda>
    requires std::is_class_v<Lambda> Type& Operation(const char* name, Lambda lambda) {
        return Operation(name, +lambda);
    }

    static void DescribeInto(TypeInfo& info) {
        if constexpr (codec::Record<T>) Call(&T::Describe, info);
    }

private:
    template <class Described>
    static void Call(void (*describe)(Type<Described>&), TypeInfo& info) {
        Type<Described> type(info);
        describe(type);
    }

    static T& Self(void* self) {
        if constexpr (std::derived_from<T, Entity>)
            return static_cast<T&>(*static_cast<Entity*>(self));
        else
            return *static_cast<T*>(self);
    }

    template <class V, class Function>
    static talvoran::Operation Taking(const char* name, Function function) {
        return {name, [function](void* self, const Value& value) { std::invoke(function, Self(self), value.As<V>()); },
                &codec::Parse<V>};
    }

    template <class... Param, class Function>
    Type& Add(const char* name, Function function) {
        static_assert(sizeof...(Param) <= 1, "data passes one value at most");
        if constexpr (sizeof...(Param) == 0)
            info.operations.push_back(
                {name, [function](void* self, const Value&) { std::invoke(function, Self(self)); }});
        else
            info.operations.push_back(Taking<codec::Carried<Param>...>(name, function));
        return *this;
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& RecordInfo() {
    static const TypeInfo info = [] {
        TypeInfo described;
        described.name = TypeName(typeid(T));
        Type<T>::DescribeInto(described);
        return described;
    }();
    return info;
}

template <class T>
void DescribeComponent(TypeInfo& info) {
    info.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    Type<T>::DescribeInto(info);
}

}  // namespace talvoran

#define TALVORAN_JOIN_(a, b) a##b
#define TALVORAN_JOIN(a, b) TALVORAN_JOIN_(a, b)
/// Makes a kind of component known to data under its class name, without namespaces.
#define TALVORAN_COMPONENT(Kind)                                      \
    [[maybe_unused]] const bool TALVORAN_JOIN(registered, __LINE__) = \
        ::talvoran::TypeInfo::Register(typeid(Kind), &::talvoran::DescribeComponent<Kind>)
