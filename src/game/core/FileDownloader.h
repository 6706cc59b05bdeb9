#pragma once

#include <optional>
#include <string>

#include "engine/system/Http.h"
#include "game/core/Task.h"

/// Downloads a text with what a caller needs to keep a copy and revalidate it cheaply: given the copy's cache tag, a
/// server answers 304 and sends no body when nothing has changed.
namespace talvoran::Corvane::Core::FileDownloader {

struct Response {
    long ResponseCode = 0;
    std::string Error;  ///< empty on success; error statuses count
    std::optional<std::string> CacheTag;
    std::optional<double> Expiration;  ///< seconds since 1970, UTC

    bool IsError() const { return !Error.empty(); }
};

struct TextResponse : Response {
    std::optional<std::string> Text;  ///< only on success
};

/// A failure comes back in the response. Cancelling aborts the request.
Task<TextResponse> DownloadTextAsync(HttpRequest request, std::string cacheTag = {}, CancellationToken token = {});
Task<TextResponse> DownloadTextAsync(std::string uri, std::string cacheTag = {}, CancellationToken token = {});

}  // namespace talvoran::Corvane::Core::FileDownloader
