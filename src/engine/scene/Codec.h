#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/system/Data.h"

// How the values of fields are read from data and copied with their template. A field can be a number, flag, text,
// enumerator (by name), Vec2, Vec3, Quat (as Euler angles), Color, Rect, Ref, Asset, Event, a List or optional of
// these, a record with its own `static void Describe(Type<Record>&)`, or any class with
// `void Read(const Data&, Reader&)` (and `void Relink(const Remap&)` if it holds references).
namespace talvoran {

/// Resolves the references in the field being read.
class Reader {
public:
    /// The object, or with a ":Component" suffix that component. Raises an error when the path leads nowhere.
    virtual Entity& Resolve(std::string_view path, const Data& place) = 0;
    /// Told of a template that the field names, to be loaded when it is wanted.
    virtual void Names(std::string_view /*templateName*/) {}

    bool append = false;  ///< the field was written "name+": a list or event keeps what it has

protected:
    ~Reader() = default;
};

/// Leads from the objects and components of a template to those of its copy.
class Remap {
public:
    void Add(const Entity& from, Entity& to) { copies.emplace(&from, &to); }
    /// What lies outside the copied tree stays as it is.
    Entity* operator()(Entity* original) const;
    Value operator()(const Value& value) const;

private:
    std::unordered_map<const Entity*, Entity*> copies;
};

template <class T>
const TypeInfo& RecordInfo();
void ReadRecord(const TypeInfo& info, void* record, const Data& data, Reader& reader);
void RelinkRecord(const TypeInfo& info, void* record, const Remap& remap);

namespace codec {

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<List<T>> = true;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool IsAsset = false;
template <class T>
inline constexpr bool IsAsset<Asset<T>> = true;
template <class T>
concept ReadsItself = requires(T value, const Data& data, Reader& reader) {
    value.Read(data, reader);
};
template <class T>
concept Record = requires {
    &T::Describe;
};

void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Quat& value);
void Read(const Data& data, Color& value);
void Read(const Data& data, Rect& value);
long long ReadInteger(const Data& data, long long lowest, long long highest);
/// A finite number; for a float, one that a float can hold.
double ReadFinite(const Data& data);
float ReadFloat(const Data& data);
Entity* ReadReference(const Data& data, Reader& reader, const std::type_info& wanted, bool (*fits)(Entity&));
/// `spelling` is the compiler's name for `Spell`, which lists the enumerators from 0 up.
int ReadEnumerator(const Data& data, std::string_view spelling);

template <auto... Values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}
template <class E, int... Numbers>
const char* SpellEnumerators(std::integer_sequence<int, Numbers...>) {
    return Spell<static_cast<E>(Numbers)...>();
}

}  // namespace codec

template <class T>
void ReadValue(const Data& data, T& value, Reader& reader) {
    if constexpr (codec::ReadsItself<T>) {
        value.Read(data, reader);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = data.Bool();
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) < 8, T, long long>>;
        value = static_cast<T>(codec::ReadInteger(data, Limits::min(), Limits::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>)
            value = codec::ReadFloat(data);
        else
            value = static_cast<T>(codec::ReadFinite(data));
    } else if constexpr (std::is_enum_v<T>) {
        value = T(codec::ReadEnumerator(data, codec::SpellEnumerators<T>(std::make_integer_sequence<int, 40>())));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = data.IsNull() ? std::string() : data.Text();
    } else if constexpr (IsRef<T>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        const auto fits = [](Entity& entity) { return dynamic_cast<Target*>(&entity) != nullptr; };
        value = static_cast<Target*>(codec::ReadReference(data, reader, typeid(Target), fits));
    } else if constexpr (codec::IsAsset<T>) {
        value = data.IsNull() ? nullptr : LoadAsset<std::remove_const_t<typename T::element_type>>(data.Text());
    } else if constexpr (codec::IsList<T>) {
        if (!std::exchange(reader.append, false)) value.clear();
        for (const Data& item : data.Items()) {
            typename T::value_type element{};
            ReadValue(item, element, reader);
            value.push_back(std::move(element));
        }
    } else if constexpr (codec::IsOptional<T>) {
        if (data.IsNull()) return value.reset();
        ReadValue(data, value ? *value : value.emplace(), reader);
    } else if constexpr (codec::Record<T>) {
        ReadRecord(RecordInfo<T>(), &value, data, reader);
    } else {
        codec::Read(data, value);
    }
}

/// Points the references within a freshly copied value at the copies.
template <class T>
void RelinkValue(T& value, const Remap& remap) {
    if constexpr (requires { value.Relink(remap); }) {
        value.Relink(remap);
    } else if constexpr (IsRef<T>) {
        value = static_cast<decltype(value.Get())>(remap(value.Target()));
    } else if constexpr (codec::IsList<T>) {
        if constexpr (!std::is_arithmetic_v<typename T::value_type>)
            for (auto& element : value) RelinkValue(element, remap);
    } else if constexpr (codec::IsOptional<T>) {
        if (value) RelinkValue(*value, remap);
    } else if constexpr (codec::Record<T>) {
        RelinkRecord(RecordInfo<T>(), &value, remap);
    }
}

}  // namespace talvoran
