/*
 * Keeps one table of component kinds for the whole program and uses their descriptions to read,
 * check and copy fields. Entry creates a kind's TypeInfo when its type is first asked for;
 * Register fills it in and lists it by name, so Named finds registered kinds alone. Fields with an
 * address are read and copied in place, the others through their getter and setter.
 */
#include "engine/scene/Type.h"

#include <map>
#include <stdexcept>
#include <typeindex>

namespace talvoran {
namespace {

struct Registry {
    std::map<std::type_index, TypeInfo> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

// A local static is built on first use, so kinds can register during static initialization,
// whatever the order of the source files.
Registry& Types() {
    static Registry registry;
    return registry;
}

TypeInfo& Entry(const std::type_info& type) {
    const auto [entry, isNew] = Types().byType.try_emplace(type);
    if (isNew) {
        entry->second.name = TypeName(type);
        Type<Component>(entry->second).Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    }
    return entry->second;
}

}  // namespace

void Field::Copy(void* to, void* from, const Remap& remap) const {
    if (!address) return setter.call(to, remap(get(from)));
    type->copy(address(to), address(from));
    type->relink(address(to), remap);
}

const Field* TypeInfo::FindField(std::string_view fieldName) const {
    for (const Field& field : fields)
        if (field.setter.name == fieldName) return &field;
    return nullptr;
}

std::vector<const Operation*> TypeInfo::FindOperations(std::string_view operationName) const {
    std::vector<const Operation*> found;
    for (const Operation& operation : operations)
        if (operation.name == operationName) found.push_back(&operation);
    // The setter comes last, after the operations of that name; it is left out where AddMember
    // gave it no call.
    if (const Field* field = FindField(operationName); field && field->setter.call) found.push_back(&field->setter);
    return found;
}

void Limits::Check(std::string_view fieldName, const Data& data) const {
    if (*this == Limits()) return;
    if (data.IsList())
        for (const Data& item : data.Items()) Check(fieldName, item);
    if (!data.IsScalar()) return;
    const double number = data.Number();
    // Written as the test that passes, so a NaN, which compares false, is refused.
    if (number >= lowest && number <= highest) return;
    if (highest == std::numeric_limits<double>::infinity())
        data.Fail(fmt::format("{} must be at least {}, not {}", fieldName, lowest, data.Text()));
    data.Fail(fmt::format("{} must be from {} to {}, not {}", fieldName, lowest, highest, data.Text()));
}

void TypeInfo::ReadField(void* self, std::string_view fieldName, const Data& data, Reader& reader) const {
    // A name such as "points+" reads the field `points` with append set; a name without the sign
    // clears append again.
    reader.append = fieldName.ends_with('+');
    if (reader.append) fieldName.remove_suffix(1);
    const Field* field = FindField(fieldName);
    if (!field) data.Fail(fmt::format("{} has no field \"{}\"", name, fieldName));
    field->limits.Check(fieldName, data);
    try {
        if (field->address)
            field->type->read(field->address(self), data, reader);
        else
            field->setter.call(self, field->setter.parse(data, reader));
    } catch (const DataError&) {
        // Passed on unchanged, so its message is not wrapped a second time; other exceptions from
        // a setter or parser are tied to `data` below.
        throw;
    } catch (const std::exception& error) {
        data.Fail(error.what());
    }
}

void TypeInfo::CheckRequirements(const void* self, const Data& place) const {
    for (const Requirement& requirement : requirements)
        if (!requirement.holds(self)) place.Fail(fmt::format("{}: {}", name, requirement.reason));
}

void TypeInfo::AddMember(std::string fieldName, const ValueType& type, std::function<void*(void*)> address) {
    Field& field = fields.emplace_back(Field{{std::move(fieldName), {}, type.parse}, {}, address, &type});
    // Lists, records and events have no `set`, so their setter and getter stay empty and they are
    // reached by address alone.
    if (!type.set) return;
    field.setter.call = [&type, address](void* self, const Value& value) { type.set(address(self), value); };
    field.get = [&type, address](void* self) { return type.get(address(self)); };
}

const TypeInfo* TypeInfo::Named(std::string_view typeName) {
    const auto found = Types().byName.find(typeName);
    return found == Types().byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::Registered() {
    std::vector<const TypeInfo*> kinds;
    for (const auto& [name, info] : Types().byName) kinds.push_back(info);
    return kinds;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) { return Entry(type); }

bool NoteMadeByCode(const std::type_info& kind) { return Entry(kind).madeByCode = true; }

bool TypeInfo::Register(const std::type_info& type, void (*describe)(TypeInfo&)) {
    TypeInfo& info = Entry(type);
    describe(info);
    // Names carry no namespace, so two classes `a::Door` and `b::Door` collide here, as does
    // registering one type twice.
    if (!Types().byName.emplace(info.name, &info).second)
        throw std::logic_error("two kinds of component are named " + info.name);
    return true;
}

}  // namespace talvoran
