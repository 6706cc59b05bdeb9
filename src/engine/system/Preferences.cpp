/*
 * Keeps the preferences in memory as one flat JSON object and writes them to prefs.json after a
 * change. First use makes the store, which reads the file through a forgiving parser and copies a
 * damaged file aside. Setters only mark the store as changed; the hook in the Effects phase then
 * saves, and the store's destructor saves what is still owed when the run ends. Getters test the
 * kind and range of a value and otherwise give the fallback.
 */
#include "engine/system/Preferences.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/Phase.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/PerRun.h"

namespace talvoran::Preferences {
namespace {

using Json = nlohmann::ordered_json;

/// Reads the one flat object of prefs.json entry by entry, so that what cannot be read (a number out of range, NaN, a
/// stray comma, an end cut off) costs only its own entry: the profiles kept beside it survive.
class LenientReader {
public:
    // Both are views, so the caller's strings must outlive the reader.
    LenientReader(std::string_view text, std::string_view file) : text(text), file(file) {}

    /// The entries that could be read. `damaged` tells whether anything could not.
    Json Read() {
        Json values = Json::object();
        SkipSpace();
        // The comma operator logs the fault and then returns what has been read so far, here an
        // empty object.
        if (!Take('{')) return Fault("it does not begin with {"), values;
        for (;;) {
            while (SkipSpace(), Take(',')) damaged = true;  // one comma is taken after each entry
            if (at == text.size()) return Fault("it ends early"), values;
            if (Take('}')) break;
            // The next character is no space, comma or closing brace, so ReadEntry consumes at
            // least one and the loop must end.
            ReadEntry(values);
        }
        if (SkipSpace(), at != text.size()) Fault("there is more after its end");
        return values;
    }

    bool damaged = false;

private:
    void ReadEntry(Json& values) {
        const std::size_t begins = at;
        // With exceptions off, unreadable text parses to a discarded value, which the kind tests
        // here and below reject.
        const Json key = Json::parse(Token(), nullptr, false);
        SkipSpace();
        if (!key.is_string() || !Take(':')) {
            // Moves on to the next comma or closing brace, so that one bad name does not spoil the
            // entry after it.
            SkipValue();
            return Fault(
                fmt::format("line {}: {} is no name", LineOf(begins), Shorten(text.substr(begins, at - begins))));
        }
        SkipSpace();
        const std::size_t valueBegins = at;
        SkipValue();
        const std::string_view written = text.substr(valueBegins, at - valueBegins);
        const Json value = Json::parse(written, nullptr, false);
        Take(',');
        // Numbers and strings are the kinds that the setters store; true, null, lists and objects
        // count as damage. A key written twice keeps its later readable value.
        if (value.is_number() || value.is_string())
            values[key.get<std::string>()] = value;
        else
            Fault(fmt::format("line {}: the value of \"{}\", {}, cannot be read, so it is dropped", LineOf(valueBegins),
                              key.get<std::string>(), Shorten(written)));
    }

    /// A string, or else whatever runs to the next comma or brace.
    std::string_view Token() {
        const std::size_t begins = at;
        if (!Take('"')) return SkipValue(), text.substr(begins, at - begins);
        while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        // Steps over the closing quote. An unterminated string leaves the position at the end of
        // the text, or one past it after a final backslash, and min brings both back to the end.
        at = std::min(at + 1, text.size());
        return text.substr(begins, at - begins);
    }

    /// Up to the comma or brace that ends the value, over the strings, lists and objects in it.
    void SkipValue() {
        // Lists and objects share one depth, as the JSON parser judges later whether they match.
        // In [1, {"a": 2}], "b" the comma after 1 is passed at depth 1, and the one after the
        // closing bracket stops the loop at depth 0.
        for (int depth = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '"') {
                Token();
                // Token stops just after the string, so this step back makes up for the loop's own
                // ++at.
                --at;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            } else if ((c == ',' || c == '}') && depth == 0) {
                return;
            }
        }
    }

    void SkipSpace() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    bool Take(char c) { return at < text.size() && text[at] == c && (++at, true); }
    int LineOf(std::size_t place) const {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(place), '\n'));
    }
    static std::string Shorten(std::string_view written) {
        constexpr std::size_t Longest = 40;
        return written.size() <= Longest ? std::string(written) : std::string(written.substr(0, Longest)) + "...";
    }
    void Fault(const std::string& what) {
        damaged = true;
        Log::Warning("{}: {}", file, what);
    }

    std::string_view text;
    std::string_view file;
    std::size_t at = 0;
};

class Store {
public:
    Store() {
        if (!Files::Exists(file)) return;
        const std::optional<std::string> text = Files::Read(file);
        // A file that exists but cannot be read counts as damaged too, so that no save replaces it
        // before a copy is made.
        bool damaged = !text;
        if (text) {
            LenientReader reader(*text, file);
            values = reader.Read();
            damaged = reader.damaged;
        } else {
            Log::Warning("{}: it cannot be read: {}", file, Files::WhyUnread());
        }
        if (damaged) {
            const auto copy = Files::CopyAside(file);
            mustCopyAside = !copy;
            Log::Error("{} is damaged, so defaults serve for what could not be read{}", file,
                       copy ? "; it is kept as " + copy->string() : "");
        }
    }
    // The store asks Paths for its file name while it is being built, so the folders enlist before
    // it and end after it. This last save therefore comes before the data folder's lock is
    // released.
    ~Store() { Save(); }

    const Json& Get(std::string_view key) const {
        // One shared null stands for every absent key, so the getters need only test the kind.
        static const Json missing;
        const auto found = values.find(key);
        return found == values.end() ? missing : *found;
    }

    void Set(std::string_view key, Json value) {
        // A new key starts as null, which equals no number or text, so its first value is always
        // stored.
        Json& stored = values[key];
        // JSON comparison holds 1 and 1.0 equal, so the kind is compared as well. Otherwise
        // SetFloat with 1 over a stored integer 1 would change nothing, and GetInt would go on
        // finding an integer.
        if (stored == value && stored.is_number_float() == value.is_number_float()) return;
        stored = std::move(value);
        MarkChanged();
    }

    void Delete(std::string_view key) {
        if (values.erase(key) > 0) MarkChanged();
    }

    void Clear() {
        values.clear();
        MarkChanged();
    }

    bool Save() {
        // Cleared before the early returns, so that a failed save is not repeated in each frame.
        changedThisFrame = false;
        if (!unsaved) return true;
        // The damaged file may be the only record of the dropped entries, so nothing is written
        // over it until a copy succeeds.
        if (mustCopyAside && !Files::CopyAside(file)) return false;
        mustCopyAside = false;
        // The replace handler writes invalid UTF-8 as U+FFFD; the default one would throw, even
        // out of the destructor.
        unsaved = !Files::WriteAtomically(file, values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        return !unsaved;
    }

    /// A save that failed is tried again with the next change and at the end, not in every frame.
    void SaveFrame() {
        if (changedThisFrame) Save();
    }

private:
    void MarkChanged() { unsaved = changedThisFrame = true; }

    // Fixed when the store is made, so the data folder must be set before any preference is used.
    std::string file = Paths::InDataFolder("prefs.json");
    Json values = Json::object();
    // Stays set until a write succeeds, whereas changedThisFrame is cleared by each attempt.
    bool unsaved = false;
    bool changedThisFrame = false;
    bool mustCopyAside = false;
};

PerRun<Store> store;

const PhaseHook saving(Phase::Effects, [] {
    // Without this test the hook itself would make the store and read the file.
    if (store.IsMade()) store->SaveFrame();
});

}  // namespace

bool HasKey(std::string_view key) { return !store->Get(key).is_null(); }

int GetInt(std::string_view key, int fallback) {
    const Json& value = store->Get(key);
    // A double holds each int exactly, so the limits are sharp: a stored 3000000000 gives the
    // fallback, not a wrapped number.
    const bool fits = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                      value.get<double>() <= std::numeric_limits<int>::max();
    return fits ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = store->Get(key);
    // A number such as 1e300 fits a double but not a float, so it gives the fallback.
    const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = store->Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { store->Set(key, value); }

void SetFloat(std::string_view key, float value) {
    // JSON has no word for the others, and the file would read as damaged.
    if (std::isfinite(value))
        store->Set(key, value);
    else
        store->Delete(key);
}

void SetString(std::string_view key, std::string_view value) { store->Set(key, value); }

void DeleteKey(std::string_view key) { store->Delete(key); }

void DeleteAll() { store->Clear(); }

bool Save() { return store->Save(); }

}  // namespace talvoran::Preferences
