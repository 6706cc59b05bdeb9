/*
 * Serves remote values from a JSON file: fetching collects them in one map, and activating copies
 * that map into the one that readers see.
 */
#include "backends/RemoteValueSource.h"

#include "backends/Local.h"
#include "engine/system/PerRun.h"

namespace talvoran::backends {

namespace {

class LocalRemoteValues final : public RemoteValueSource {
    void Fetch(double) override {
        if (IsSwitchedToFail("remoteConfig")) throw Error("the local remote configuration is switched to fail", 1);
        const bool readable = ReadJsonFile("remote-config.json", [this](const Json& json) {
            // A number, list or record may be written as itself rather than inside a text.
            for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
                fetched[key] = value.is_string() ? value.get<std::string>() : ToCompactText(value);
        });
        if (!readable) throw Error("remote-config.json is malformed", 2);
    }
    void Activate() override { active = fetched; }
    const Values& AllValues() const override { return active; }

    // `fetched` is not cleared between fetches, so a key that has left the file keeps its earlier
    // text, and activating again brings it along.
    Values fetched, active;
};

PerRun<LocalRemoteValues> local;

}  // namespace

RemoteValueSource& RemoteValueSource::Get() { return *local; }

}  // namespace talvoran::backends
