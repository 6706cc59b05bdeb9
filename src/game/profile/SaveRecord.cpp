/*
 * Converts profiles, mission entries and aircraft entries to MessagePack bytes and back. Each
 * record type has one `Elements` list of references to its fields, and both directions walk that
 * list, so they agree on the order. `Writer` picks an overload by the field's type and recurses
 * through collections and nested records into one buffer. Reading first unpacks all the bytes into
 * a tree of objects. `RecordReader` then copies that tree into a record that already holds its
 * defaults, which is why an absent element needs no handling of its own.
 */
#include "game/profile/SaveRecord.h"

#include <bit>
#include <tuple>

#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>
#include <msgpack/unpack.hpp>

namespace talvoran {

// The order of each record's elements. It never changes; new ones go last.
struct PlayerFormatter {
    // The `auto&` parameter also binds to a const record, so the same list gives read-only
    // references to `Writer` and assignable ones to `RecordReader`. `score` is private and is
    // reached through the friendship that `Player` grants, which means that reading stores it
    // without passing `SetScore`.
    static auto Elements(auto& p) {
        return std::tie(p.airplaneIDSelected, p.id, p.missionsCompleted, p.deaths, p.bulletsShot, p.bulletsHit,
                        p.missilesShot, p.missilesHit, p.shipsKilled, p.planesKilled, p.score, p.slotIndex,
                        p.nextMissionID, p.currentCampaign, p.currentCampaignName, p.missionsState,
                        p.campaignsCompleted, p.airplanesAcquired, p.lastIndexMissiomByMode, p.airplanesUnlocked,
                        p.lastHintIndex, p.AmmoAmount);
    }
};

namespace {

struct Player_MissionDataFormatter {
    static auto Elements(auto& m) { return std::tie(m.slotId, m.state, m.rank, m.time); }
};

struct Player_AirplaneDataFormatter {
    static auto Elements(auto& a) { return std::tie(a.airplaneID, a.ammoAmount); }
};

/// Names the formatter of each kind of record.
struct GeneratedResolver {
    static PlayerFormatter For(const Player&);
    static Player_MissionDataFormatter For(const Player::MissionData&);
    static Player_AirplaneDataFormatter For(const Player::AirplaneData&);
};
// The `For` functions have no bodies, because they are only named inside `decltype`. A type that
// no `For` accepts makes this alias fail, which quietly removes the record templates of `Write`
// and `Read` from overload resolution. A new kind of record therefore needs its own overload in
// `GeneratedResolver`.
template <class Record>
using FormatterOf = decltype(GeneratedResolver::For(std::declval<Record>()));

class Writer {
public:
    std::string Bytes() const { return {buffer.data(), buffer.size()}; }

    void Write(int number) { packer.pack_int32(number); }
    // The state is stored by its number: 0 for Available, 1 for Skipped, 2 for Completed.
    // Reordering the enumerators would change the meaning of existing saves.
    void Write(Player::MissionData::State state) { Write(static_cast<int>(state)); }
    /// The library would pack a whole-numbered float as an integer.
    void Write(float number) {
        // A float is the marker 0xca and four bytes, highest first, whatever the machine's byte
        // order. 1.5 has the bits 0x3FC00000 and becomes ca 3f c0 00 00.
        const auto bits = std::bit_cast<std::uint32_t>(number);
        const char bytes[] = {'\xca', char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
        buffer.write(bytes, sizeof bytes);
    }
    void Write(const std::string& text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        packer.pack_str(size).pack_str_body(text.data(), size);
    }
    // An absent text still takes its place as nil; leaving it out would shift the elements after
    // it.
    void Write(const std::optional<std::string>& text) { text ? Write(*text) : void(packer.pack_nil()); }
    template <class T>
    void Write(const List<T>& list) {
        packer.pack_array(list.Count());
        for (const T& item : list) Write(item);
    }
    template <class Key, class T>
    void Write(const OrderedMap<Key, T>& map) {
        packer.pack_map(map.Count());
        for (const auto& [key, value] : map) Write(key), Write(value);
    }
    template <class Record, class Formatter = FormatterOf<Record>>
    void Write(const Record& record) {
        std::apply(
            [this](const auto&... elements) {
                // The header carries the number of elements, 4 for a mission entry, and the comma
                // fold then writes them strictly from left to right.
                packer.pack_array(sizeof...(elements));
                (Write(elements), ...);
            },
            Formatter::Elements(record));
    }

private:
    // The packer keeps a reference to the buffer, so the buffer must be declared, and thus
    // constructed, first.
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer{buffer};
};

struct RecordReader {
    using Packed = msgpack::object;

    static void Require(bool condition, const char* wanted) {
        if (!condition)
            throw std::runtime_error(std::string("the save record has something else in place of ") + wanted);
    }

    static void Read(const Packed& packed, int& number) {
        using Limits = std::numeric_limits<int>;
        // The library keeps non-negative integers in `u64` and negative ones in `i64`, so each
        // sign is checked against its own limit. 2147483647 passes and 2147483648 throws instead
        // of wrapping.
        Require((packed.type == msgpack::type::POSITIVE_INTEGER && packed.via.u64 <= Limits::max()) ||
                    (packed.type == msgpack::type::NEGATIVE_INTEGER && packed.via.i64 >= Limits::min()),
                "a 32-bit integer");
        number = static_cast<int>(packed.via.i64);
    }
    static void Read(const Packed& packed, Player::MissionData::State& state) {
        int number = 0;
        Read(packed, number);
        state = Player::MissionData::State(number);
    }
    static void Read(const Packed& packed, float& number) {
        if (packed.type == msgpack::type::FLOAT32 || packed.type == msgpack::type::FLOAT64) {
            // The library widens both float types to `f64`. Converting a double beyond the range
            // of float is undefined, so it is clamped first: 1e300 becomes `NoTime`.
            number = static_cast<float>(Clamp<double>(packed.via.f64, -Player::NoTime, Player::NoTime));
            return;
        }
        // A whole number is accepted too, since MessagePack writers may shorten 90.0 to the
        // integer 90.
        int whole = 0;
        Read(packed, whole);
        number = static_cast<float>(whole);
    }
    static void Read(const Packed& packed, std::string& text) {
        if (packed.is_nil()) return;
        Require(packed.type == msgpack::type::STR, "a text");
        // The characters are copied because the pointer is valid only while the unpacked handle
        // lives.
        text.assign(packed.via.str.ptr, packed.via.str.size);
    }
    static void Read(const Packed& packed, std::optional<std::string>& text) {
        if (!packed.is_nil()) Read(packed, text.emplace());
    }
    template <class T>
    static void Read(const Packed& packed, List<T>& list) {
        if (packed.is_nil()) return;
        Require(packed.type == msgpack::type::ARRAY, "a list");
        for (std::uint32_t i = 0; i < packed.via.array.size; ++i) Read(packed.via.array.ptr[i], list.emplace_back());
    }
    template <class Key, class T>
    static void Read(const Packed& packed, OrderedMap<Key, T>& map) {
        if (packed.is_nil()) return;
        Require(packed.type == msgpack::type::MAP, "a map");
        for (std::uint32_t i = 0; i < packed.via.map.size; ++i) {
            const msgpack::object_kv& entry = packed.via.map.ptr[i];
            // A nil record is skipped before `map[key]` can create an entry for it. For plain
            // integers nil is not skipped, and `Read` throws.
            if (std::is_class_v<T> && entry.val.is_nil()) continue;
            Key key{};
            Read(entry.key, key);
            Read(entry.val, map[key]);
        }
    }
    template <class Record, class Formatter = FormatterOf<Record>>
    static void Read(const Packed& packed, Record& record) {
        Require(packed.type == msgpack::type::ARRAY, "a record");
        std::uint32_t next = 0;
        // Takes the next packed element for each field until the array runs out; later fields keep
        // their values and surplus elements are never looked at. The mission array [7, 2] sets
        // `slotId` to 7 and `state` to Completed, and leaves `rank` at 0 and `time` at `NoTime`.
        const auto readNext = [&](auto& element) {
            if (next < packed.via.array.size) Read(packed.via.array.ptr[next++], element);
        };
        std::apply([&](auto&... elements) { (readNext(elements), ...); }, Formatter::Elements(record));
    }
};

/// No collection can be longer than the bytes that hold it, so a damaged length cannot cause a huge allocation.
msgpack::object_handle Unpack(std::string_view bytes) {
    constexpr std::size_t Deepest = 32;
    const std::size_t most = bytes.size();
    // The five equal limits cover arrays, maps, strings, binaries and extensions. The last bounds
    // the nesting, of which a profile needs three levels: its own array, the map of missions and
    // each mission's array.
    return msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr,
                           msgpack::unpack_limit(most, most, most, most, most, Deepest));
}

std::string Pack(const auto& record) {
    Writer writer;
    writer.Write(record);
    return writer.Bytes();
}

}  // namespace

std::string SaveRecord::Serialize(const Player& player) { return Pack(player); }
std::string SaveRecord::Serialize(const Player::MissionData& mission) { return Pack(mission); }
std::string SaveRecord::Serialize(const Player::AirplaneData& airplane) { return Pack(airplane); }

std::unique_ptr<Player> SaveRecord::DeserializePlayer(std::string_view bytes) {
    const msgpack::object_handle packed = Unpack(bytes);
    if (packed->is_nil()) return nullptr;
    auto player = std::make_unique<Player>(0);
    RecordReader::Read(*packed, *player);
    // The reader has filled `score` directly, so it goes through the setter once to bring a stored
    // amount back into its permitted range.
    player->SetScore(player->Score());
    return player;
}

Player::AirplaneData SaveRecord::DeserializeAirplaneData(std::string_view bytes) {
    const msgpack::object_handle packed = Unpack(bytes);
    Player::AirplaneData airplane;
    // A nil record gives the default aircraft, with id 0 and no ammunition, where a profile would
    // give null.
    if (!packed->is_nil()) RecordReader::Read(*packed, airplane);
    return airplane;
}

}  // namespace talvoran
