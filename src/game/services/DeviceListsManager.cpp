/*
 * Answers whether the device's model is on a downloaded list, and keeps each answer in a JSON file
 * with its expiry and cache tag. An unexpired answer is returned without a request. Otherwise the
 * tag is sent along, and the server either confirms the old answer or delivers a list to search.
 * The file is loaded on construction and rewritten after each successful exchange.
 */
#include "game/services/DeviceListsManager.h"

#include <algorithm>
#include <ctime>

#include "backends/Local.h"
#include "engine/system/Device.h"
#include "engine/system/Format.h"
#include "game/core/ApplicationUtils.h"
#include "game/core/FileDownloader.h"
#include "game/core/ListParser.h"
#include "game/services/remote/RemoteConfigClient.h"

namespace talvoran::Corvane::DeviceLists {

namespace {

using backends::Json;

constexpr const char* CacheFile = "Corvane.DeviceLists.data";
constexpr const char* DateFormat = "%Y-%m-%dT%H:%M:%SZ";

// An unknown expiry is written as year 1 without the final Z. `ReadDate` demands that Z, so the
// text reads back as absent.
std::string WriteDate(std::optional<double> seconds) {
    std::tm date{};
    char text[32];
    const auto whole = static_cast<std::time_t>(seconds.value_or(0));
    if (!seconds || !gmtime_r(&whole, &date) || !std::strftime(text, sizeof text, DateFormat, &date))
        return "0001-01-01T00:00:00";
    return text;
}

std::optional<double> ReadDate(const std::string& text) {
    std::tm date{};
    if (!strptime(text.c_str(), DateFormat, &date)) return std::nullopt;
    // `timegm` takes the fields as UTC, matching `gmtime_r` above; `mktime` would shift the expiry
    // by the local time zone.
    return static_cast<double>(timegm(&date));
}

}  // namespace

DeviceListsDownloadException::DeviceListsDownloadException(const std::string& message, long code)
    : runtime_error(Format("{0} (code {1})", message, code)), ResponseCode(code) {}

std::string DeviceModelProvider::GetDeviceModel() { return Device::Model(); }

DeviceListsManager::DeviceListsManager() : CurrentDevice(DeviceModelProvider::GetDeviceModel()) {
    Load();
    Core::TaskExtensions::Forget(SetInitializedAfterDependencyAsync(RemoteConfig::RemoteConfigManager::Instance(),
                                                                    Core::ApplicationUtils::QuitCancellationToken()));
}

// The list "slow" is looked up under the key "DeviceLists_slow"; a key without a value gives an
// empty address, and so the answer false.
Core::Task<bool> DeviceListsManager::IsDeviceInRemoteListAsync(const std::string& listName,
                                                               Core::CancellationToken token) {
    const std::string uri =
        RemoteConfig::RemoteConfigManager::Instance().GetString(GetUriRemoteConfigKeyForList(listName), "");
    return IsDeviceInRemoteListAsync(listName, uri, std::move(token));
}

// The strings are taken by value because the coroutine still uses them after it has been
// suspended, when a caller's temporaries may be gone.
Core::Task<bool> DeviceListsManager::IsDeviceInRemoteListAsync(std::string listName, std::string uri,
                                                               Core::CancellationToken token) {
    if (uri.empty()) co_return false;
    DeviceListCheckResults entry = _results.GetOr(listName, {});
    // An absent expiry compares less than any time, so such an entry always goes on to the
    // download.
    if (entry.Expiration > Time::Calendar()) co_return entry.IsDeviceInList;

    // A tag that cannot go into a header would fail every later request.
    if (entry.CacheTag.find_first_of("\r\n") != std::string::npos) entry.CacheTag.clear();
    const auto download = Core::FileDownloader::DownloadTextAsync(uri, entry.CacheTag, token);
    const Core::FileDownloader::TextResponse response = co_await download;
    // Returns before the cache is touched: the stored entry stays as it was, and the next call
    // asks the server again.
    if (response.ResponseCode == 403 || response.ResponseCode == 404) co_return false;
    if (response.IsError()) throw DeviceListsDownloadException(response.Error, response.ResponseCode);

    // 304 means that the list is unchanged since the tag was issued, so the answer from the cache
    // stands and there is no text to parse.
    if (response.ResponseCode != 304) {
        entry.IsDeviceInList = std::ranges::any_of(
            Core::ListParser::ParseStringList(*response.Text),
            [this](const std::string& model) { return Utf8::EqualIgnoringCase(model, Utf8::Trim(CurrentDevice)); });
    }
    entry.CacheTag = response.CacheTag.value_or("");
    entry.Expiration = response.Expiration;
    _results[listName] = entry;
    Save();
    co_return entry.IsDeviceInList;
}

void DeviceListsManager::Load() {
    backends::ReadJsonFile(CacheFile, [this](const Json& json) {
        for (const auto& [name, entry] : json.get_ref<const Json::object_t&>())
            _results[name] = {entry.value("IsDeviceInList", false), ReadDate(entry.value("Expiration", "")),
                              entry.value("CacheTag", "")};
    });
}

void DeviceListsManager::Save() const {
    Json json = Json::object();
    for (const auto& [name, entry] : _results) {
        json[name] = {{"IsDeviceInList", entry.IsDeviceInList}, {"Expiration", WriteDate(entry.Expiration)}};
        if (!entry.CacheTag.empty()) json[name]["CacheTag"] = entry.CacheTag;
    }
    backends::WriteJsonFile(CacheFile, json);
}

}  // namespace talvoran::Corvane::DeviceLists
