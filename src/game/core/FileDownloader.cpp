/*
 * Sends an HTTP request, waits for it as a task and copies the outcome into a response.
 */
#include "game/core/FileDownloader.h"

namespace talvoran::Corvane::Core::FileDownloader {

Task<TextResponse> DownloadTextAsync(HttpRequest request, std::string cacheTag, CancellationToken token) {
    if (!cacheTag.empty()) request.SetHeader("If-None-Match", cacheTag);
    request.Send();
    // The lambda may refer to `request` because the coroutine holds it by value until it finishes.
    const Task<> transfer = TaskExtensions::ToTask([&request] { return request.IsDone(); }, token);
    co_await transfer;

    TextResponse response;
    response.ResponseCode = request.ResponseCode();
    response.Error = request.Error();
    response.CacheTag = request.ResponseHeader("ETag");
    if (const auto expires = ParseHttpDate(request.ResponseHeader("Expires").value_or("")))
        response.Expiration = static_cast<double>(expires->time_since_epoch().count());
    // On an error the text stays unset, which tells a failed download from an empty body.
    if (!response.IsError()) response.Text = request.Body();
    co_return response;
}

Task<TextResponse> DownloadTextAsync(std::string uri, std::string cacheTag, CancellationToken token) {
    return DownloadTextAsync(HttpRequest(std::move(uri)), std::move(cacheTag), std::move(token));
}

}  // namespace talvoran::Corvane::Core::FileDownloader
