/*
 * Answers lookups from two trees of data, the player's overrides first and the shipped file
 * second, each walked by a dotted path. First use in a run loads both, and a player's file that
 * fails to load leaves the overrides empty. The typed getters share one template, which tries each
 * tree in turn and ends at the caller's fallback, while Find hands out the raw value. A separate
 * content check tests the shipped file's bindings.
 */
#include "engine/system/PlatformSettings.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/scene/Phase.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/PerRun.h"
#include "engine/system/Utf8.h"

namespace talvoran::PlatformSettings {
namespace {

struct Settings {
    Settings() {
        const std::string file = Paths::InDataFolder("platform.json");
        if (!Files::Exists(file)) return;
        try {
            const auto text = Files::Read(file);
            if (!text) throw DataError(fmt::format("{} cannot be read: {}", file, Files::WhyUnread()));
            Data read = Data::Parse(*text, file);
            // Called for its exceptions alone: a throw here still leaves overrides empty, since
            // the move comes after it.
            read.Entries();
            overrides = std::move(read);
        } catch (const std::exception& error) {
            // The player's own file, kept as it was for them to mend.
            const auto copy = Files::CopyAside(file);
            Log::Error("{}; the shipped settings serve{}", error.what(),
                       copy ? "; it is kept as " + copy->string() : "");
        }
    }

    const Data& shipped = Data::Load("platform.json");
    Data overrides;
    // The values already reported, by address, so that a getter asked in every frame logs a wrong
    // one once per run.
    std::set<const Data*> reported;
};

PerRun<Settings> settings;

/// The shipped file holds the bindings of every input that the game asks for, so one without them leaves the controls
/// dead.
void CheckShipped() {
    // Loaded directly and not through settings, so the player's overrides can neither hide a gap
    // here nor cause one.
    const Data& shipped = Data::Load("platform.json");
    if (shipped.IsNull()) throw DataError("platform.json:1: the file is empty, but it must hold the key bindings");
    if (!shipped.IsMap()) shipped.Fail("expected the platform settings by name");
    const Data& input = shipped["input"];
    for (const char* part : {"buttons", "axes"}) {
        const Data& bound = input[part];
        if (!bound.IsMap() || bound.Entries().empty()) bound.Fail(fmt::format("input.{} binds nothing", part));
    }
}

const PhaseHook checking(Phase::ContentCheck, CheckShipped);

// Empty keys are dropped, so "a..b" equals "a.b" and an empty path gives the root. A null at the
// end counts as absent, so an override of null lets the shipped value through.
const Data* FindIn(const Data& root, std::string_view path) {
    const Data* data = &root;
    for (const std::string& key : Utf8::Split(path, ".", Utf8::Empty::Drop)) {
        data = data->Find(key);
        if (!data) return nullptr;
    }
    return data->IsNull() ? nullptr : data;
}

template <class T, class Read>
T Get(std::string_view path, T fallback, Read read) {
    // A DataError from read moves on to the next tree. If the override holds text where the
    // shipped file holds 3, GetInt logs the override's place and returns 3.
    for (const Data* data : {FindIn(settings->overrides, path), FindIn(settings->shipped, path)}) {
        try {
            if (data) return read(*data);
        } catch (const DataError&) {
            // Only the place is told: the value may be a secret.
            if (settings->reported.insert(data).second) Log::Error("{}: {} is of the wrong kind", data->Place(), path);
        }
    }
    return fallback;
}

}  // namespace

bool GetBool(std::string_view path, bool fallback) {
    return Get(path, fallback, [](const Data& data) { return data.Bool(); });
}

int GetInt(std::string_view path, int fallback) {
    return Get(path, fallback, [](const Data& data) {
        // Tested before the cast, which would turn 3000000000 into -1294967296.
        if (!std::in_range<int>(data.Integer())) data.Fail("out of range");
        return static_cast<int>(data.Integer());
    });
}

float GetFloat(std::string_view path, float fallback) {
    return Get(path, fallback, [](const Data& data) { return static_cast<float>(data.Number()); });
}

std::string GetString(std::string_view path, std::string_view fallback) {
    return Get(path, std::string(fallback), [](const Data& data) { return data.Text(); });
}

std::vector<std::string> GetStrings(std::string_view path) {
    return Get(path, std::vector<std::string>(), [](const Data& data) {
        std::vector<std::string> texts;
        // A DataError from one item discards the whole list, and Get goes on to the next tree.
        for (const Data& item : data.Items()) texts.push_back(item.Text());
        return texts;
    });
}

const Data* Find(std::string_view path) {
    const Data* overridden = FindIn(settings->overrides, path);
    return overridden ? overridden : FindIn(settings->shipped, path);
}

std::vector<std::string> Keys(std::string_view path) {
    std::vector<std::string> keys;
    // The shipped tree comes first here, the reverse of the getters, to fix the order of the keys:
    // shipped a, b and overriding b, c give a, b, c.
    for (const Data* map : {FindIn(settings->shipped, path), FindIn(settings->overrides, path)}) {
        if (!map || !map->IsMap()) continue;
        for (const Data& entry : map->Entries()) {
            if (std::ranges::count(keys, entry.Key()) == 0) keys.push_back(entry.Key());
        }
    }
    return keys;
}

}  // namespace talvoran::PlatformSettings
