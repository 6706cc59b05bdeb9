#include "engine/system/Preferences.h"

#include <algorithm>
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

class Store {
public:
    Store() {
        if (!Files::Exists(file)) return;
        Json read = Json::parse(Files::Read(file).value_or(""), nullptr, false);
        const auto isPlain = [](const Json& value) { return value.is_number() || value.is_string(); };
        if (!read.is_object() || !std::all_of(read.begin(), read.end(), isPlain)) {
            const auto copy = Files::CopyAside(file);
            mustCopyAside = !copy;
            Log::Error("{} is damaged, so defaults serve for what could not be read{}", file,
                       copy ? "; it is kept as " + copy->string() : "");
        }
        if (!read.is_object()) return;
        for (const auto& [key, value] : read.items()) {
            if (isPlain(value)) values[key] = value;
        }
    }
    ~Store() { Save(); }

    const Json& Get(std::string_view key) const {
        static const Json missing;
        const auto found = values.find(key);
        return found == values.end() ? missing : *found;
    }

    void Set(std::string_view key, Json value) {
        Json& stored = values[key];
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
        changedThisFrame = false;
        if (!unsaved) return true;
        if (mustCopyAside && !Files::CopyAside(file)) return false;
        mustCopyAside = false;
        unsaved = !Files::WriteAtomically(file, values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        return !unsaved;
    }

    /// A save that failed is tried again with the next change and at the end, not in every frame.
    void SaveFrame() {
        if (changedThisFrame) Save();
    }

private:
    void MarkChanged() { unsaved = changedThisFrame = true; }

    std::string file = Paths::InDataFolder("prefs.json");
    Json values = Json::object();
    bool unsaved = false;
    bool changedThisFrame = false;
    bool mustCopyAside = false;
};

PerRun<Store> store;

const PhaseHook saving(Phase::Effects, [] {
    if (store.IsMade()) store->SaveFrame();
});

}  // namespace

bool HasKey(std::string_view key) { return !store->Get(key).is_null(); }

int GetInt(std::string_view key, int fallback) {
    const Json& value = store->Get(key);
    const bool fits = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                      value.get<double>() <= std::numeric_limits<int>::max();
    return fits ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = store->Get(key);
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
