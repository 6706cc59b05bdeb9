/*
 * Turns entries of data into field values, and redirects references once a template has been
 * copied. ReadRecord passes each entry to the type's own field reader, and the functions in codec
 * convert vectors, colours, numbers, references and enumerators. A value that does not fit ends in
 * data.Fail, which does not return, so the code after a check can rely on it.
 */
#include "engine/scene/Codec.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/scene/Type.h"
#include "engine/system/Paths.h"

namespace talvoran {

Entity* Remap::operator()(Entity* original) const {
    const auto copy = copies.find(original);
    return copy == copies.end() ? original : copy->second;
}

Value Remap::operator()(const Value& value) const {
    return value.Holds<Ref<Entity>>() ? Ref<Entity>((*this)(value.As<Ref<Entity>>().Get())) : value;
}

void ReadRecord(const TypeInfo& info, void* record, const Data& data, Reader& reader) {
    for (const Data& entry : data.Entries()) info.ReadField(record, entry.Key(), entry, reader);
    // Checked only after every entry has been read; a failure here leaves the record already
    // changed.
    info.CheckRequirements(record, data);
}

void RelinkRecord(const TypeInfo& info, void* record, const Remap& remap) {
    for (const Field& field : info.fields)
        if (field.address) field.type->relink(field.address(record), remap);
}

void AssetReference::Read(const Data& data, Reader& reader) {
    path = data.IsNull() ? "" : data.Text();
    // "@ui/shop" is looked up as "templates/ui/shop.yaml", and "art/a.png#b" as "art/a.png",
    // though path keeps the part after the #. Null gives an empty path, which skips the check
    // below.
    const std::string file = IsTemplate() ? "templates/" + path.substr(1) + ".yaml" : path.substr(0, path.find('#'));
    if (IsSet() && Paths::FindContent(file).empty()) data.Fail(fmt::format("there is no file \"{}\"", file));
    if (IsTemplate()) reader.Names(path.substr(1));
}

namespace codec {
namespace {

template <std::size_t Count>
std::array<float, Count> ReadNumbers(const Data& data) {
    if (!data.IsList() || data.Items().size() != Count) data.Fail(fmt::format("expected a list of {} numbers", Count));
    std::array<float, Count> numbers;
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = ReadFloat(data.Items()[i]);
    return numbers;
}

}  // namespace

void Read(const Data& data, Vec2& value) {
    if (data.IsScalar()) return void(value = Vec2(ReadFloat(data)));
    const auto [x, y] = ReadNumbers<2>(data);
    value = {x, y};
}

void Read(const Data& data, Vec3& value) {
    if (data.IsScalar()) return void(value = Vec3(ReadFloat(data)));
    const auto [x, y, z] = ReadNumbers<3>(data);
    value = {x, y, z};
}

void Read(const Data& data, Quat& value) {
    const auto [x, y, z] = ReadNumbers<3>(data);
    value = Euler(x, y, z);
}

void Read(const Data& data, Rect& value) {
    const auto [x, y, width, height] = ReadNumbers<4>(data);
    value = {x, y, width, height};
}

void Read(const Data& data, Color& value) {
    if (data.IsList() && data.Items().size() == 3) {
        const auto [r, g, b] = ReadNumbers<3>(data);
        value = {r, g, b, 1};
    } else if (data.IsList()) {
        const auto [r, g, b, a] = ReadNumbers<4>(data);
        value = {r, g, b, a};
    } else {
        const std::string text = data.Text().size() == 7 ? data.Text() + "ff" : data.Text();
        unsigned bits = 0;
        // The length is tested first, so that positions 0 to 9 are in range. Comparing the end
        // pointer rejects text with a stray letter, where parsing stops early.
        if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9])
            data.Fail(fmt::format("\"{}\" is not a colour", data.Text()));
        // "#ff8000" has become "#ff8000ff" by now, so the shifts give 255, 128, 0 and 255, or
        // about (1, 0.5, 0, 1).
        const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
        value = {channel(24), channel(16), channel(8), channel(0)};
    }
}

long long ReadInteger(const Data& data, long long lowest, long long highest) {
    const long long value = data.Integer();
    if (value < lowest || value > highest) data.Fail(fmt::format("{} is out of range", value));
    return value;
}

double ReadFinite(const Data& data) {
    const double value = data.Number();
    if (!std::isfinite(value)) data.Fail(fmt::format("{} is not a finite number", data.Text()));
    return value;
}

float ReadFloat(const Data& data) {
    const double value = ReadFinite(data);
    // Must come before the cast, which is undefined for a double outside the float range: 1e39 is
    // finite, yet fails here.
    if (std::abs(value) > std::numeric_limits<float>::max())
        data.Fail(fmt::format("{} does not fit a float", data.Text()));
    return static_cast<float>(value);
}

Entity* ReadReference(const Data& data, Reader& reader, const std::type_info& wanted, bool (*fits)(Entity&)) {
    if (data.IsNull()) return nullptr;
    Entity& found = reader.Resolve(data.Text(), data);
    if (fits(found)) return &found;
    // A path to an object can stand for one of its components: the first in its list that fits is
    // taken.
    if (const auto* object = dynamic_cast<Object*>(&found))
        for (const auto& component : object->Components())
            if (fits(*component)) return component.get();
    data.Fail(fmt::format("\"{}\" has no {}", data.Text(), TypeName(wanted)));
}

int ReadEnumerator(const Data& data, std::string_view spelling) {
    // "... {ns::Mode::Once, ns::Mode::Loop, (ns::Mode)2, ...}]": a number without a name ends in ")2".
    spelling = spelling.substr(spelling.find("= {") + 3);
    spelling = spelling.substr(0, spelling.rfind('}'));
    std::string known;
    for (int number = 0; !spelling.empty(); ++number) {
        const std::string_view item = spelling.substr(0, spelling.find(", "));
        // The last item has no ", " after it, so min keeps the cut within the text.
        spelling.remove_prefix(std::min(item.size() + 2, spelling.size()));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        // The loop still counts this number, so gaps do not shift later names: with Once = 0 and
        // Loop = 2, the item for 1 is skipped and "Loop" returns 2.
        if (std::isdigit(static_cast<unsigned char>(name.front()))) continue;
        if (name == data.Text()) return number;
        known += fmt::format("{}{}", known.empty() ? "" : ", ", name);
    }
    data.Fail(fmt::format("\"{}\" is none of {}", data.Text(), known));
}

}  // namespace codec
}  // namespace talvoran
