#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvoran {

/// One HTTP exchange that never blocks a frame: send it, then ask `IsDone` once per frame. Destroying it aborts it.
/// Only http and https are spoken, redirects included. Failures never throw; they end the request with an `Error`.
class HttpRequest {
public:
    enum class Method { Get, Head };

    explicit HttpRequest(std::string url, Method method = Method::Get);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// A line break in the name or the value fails the request when it is sent.
    void SetHeader(std::string name, std::string value);
    /// Real seconds for the whole exchange. Without one, only a connection that stays silent for long is given up.
    void SetTimeout(float seconds) { timeout = seconds; }

    void Send();
    /// Moves a sent request along, and tells whether it has ended.
    bool IsDone();
    void Abort();

    /// The HTTP status; 0 when no answer came.
    long ResponseCode() const { return responseCode; }
    /// Empty on success. Statuses from 400 up are errors too.
    const std::string& Error() const { return error; }
    bool IsHttpError() const { return responseCode >= 400; }
    bool IsNetworkError() const { return !error.empty() && !IsHttpError(); }
    const std::string& Body() const { return body; }
    /// A header of the last response, by its name in any case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

private:
    struct Transfer;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    void Finish(std::string failure);

    std::string url;
    Method method;
    Headers requestHeaders;
    float timeout = 0;
    std::unique_ptr<Transfer> transfer;
    bool done = false;
    long responseCode = 0;
    std::string error;
    std::string body;
    Headers responseHeaders;
};

/// Whether this is an http or https address, free of blanks and control characters.
bool IsWebAddress(std::string_view url);

/// Reads a date as HTTP headers write it; nothing for anything else, such as "0".
std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text);

/// Whether any network interface other than loopback is up. Sends nothing.
bool IsNetworkReachable();

}  // namespace talvoran
