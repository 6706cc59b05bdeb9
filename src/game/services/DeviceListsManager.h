#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/Collections.h"
#include "game/core/Initializable.h"

namespace talvoran::Corvane::DeviceLists {

namespace DeviceModelProvider {
/// The model name that the lists hold, as the machine reports it.
std::string GetDeviceModel();
}  // namespace DeviceModelProvider

struct DeviceListsDownloadException : std::runtime_error {
    DeviceListsDownloadException(const std::string& message, long code);
    long ResponseCode;  ///< 0 when no answer came
};

/// Tells whether this machine's model is on a list that the operators publish. Answers are cached until they expire,
/// and then revalidated. It is ready when remote configuration is, which names the lists' addresses.
class DeviceListsManager : public Core::ASingletonInitializable<DeviceListsManager> {
public:
    std::string CurrentDevice;

    DeviceListsManager();

    static std::string GetUriRemoteConfigKeyForList(const std::string& listName) { return "DeviceLists_" + listName; }
    /// False without an address, and for a list that is forbidden or missing.
    Core::Task<bool> IsDeviceInRemoteListAsync(const std::string& listName, Core::CancellationToken token);
    Core::Task<bool> IsDeviceInRemoteListAsync(std::string listName, std::string uri, Core::CancellationToken token);

private:
    struct DeviceListCheckResults {
        bool IsDeviceInList = false;
        std::optional<double> Expiration;  ///< seconds since 1970
        std::string CacheTag;
    };

    void Load();
    void Save() const;

    OrderedMap<std::string, DeviceListCheckResults> _results;
};

}  // namespace talvoran::Corvane::DeviceLists
