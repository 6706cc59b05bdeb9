/*
 * Runs HTTP exchanges through libcurl's multi interface, which works in small steps instead of
 * blocking. Send builds a Transfer that holds the curl handles, IsDone moves it along and copies
 * the answer out, and Finish records the outcome and destroys the Transfer. A request is therefore
 * under way exactly while it has a Transfer. The table of curl functions is loaded once and shared
 * by the requests and ParseHttpDate.
 */
#include "engine/system/Http.h"

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "engine/system/Utf8.h"

namespace talvoran {
namespace {

constexpr size_t largestBody = 16 << 20;  ///< bytes; the game fetches only short lists
constexpr long silenceLimit = 30;         ///< seconds
constexpr long mostRedirects = 10;

// Taking fewer bytes than offered makes curl break off the transfer, so a body over the limit ends
// the request as an error instead of arriving cut short.
size_t AppendToBody(char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > largestBody) return 0;
    body.append(data, size);
    return size;
}

// The explicit length 3 keeps the NUL in the set. A line break would start another header, and a
// NUL would cut the text short at c_str().
bool BreaksHeader(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// The network library's functions. It is loaded by the first request: a run that makes none, as the local stand-ins
/// make none, does not hold it and the encryption libraries that it brings (docs/performance.md).
struct Curl {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_nextheader) easyNextheader;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_getdate) getdate;
};

/// Null if the library or one of its functions cannot be found.
const Curl* Library() {
    // Runs once, so a failed load is remembered too and not tried again. The handle is never
    // closed, which keeps the function pointers valid for the rest of the run.
    static const Curl* const library = []() -> const Curl* {
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        static Curl curl;
        bool found = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            found = found && function;
        };
        find(curl.easyInit, "curl_easy_init");
        find(curl.easyCleanup, "curl_easy_cleanup");
        find(curl.easySetopt, "curl_easy_setopt");
        find(curl.easyGetinfo, "curl_easy_getinfo");
        find(curl.easyNextheader, "curl_easy_nextheader");
        find(curl.easyStrerror, "curl_easy_strerror");
        find(curl.multiInit, "curl_multi_init");
        find(curl.multiCleanup, "curl_multi_cleanup");
        find(curl.multiAddHandle, "curl_multi_add_handle");
        find(curl.multiRemoveHandle, "curl_multi_remove_handle");
        find(curl.multiPerform, "curl_multi_perform");
        find(curl.multiInfoRead, "curl_multi_info_read");
        find(curl.multiStrerror, "curl_multi_strerror");
        find(curl.slistAppend, "curl_slist_append");
        find(curl.slistFreeAll, "curl_slist_free_all");
        find(curl.getdate, "curl_getdate");
        return found ? &curl : nullptr;
    }();
    return library;
}

}  // namespace

struct HttpRequest::Transfer {
    explicit Transfer(const Curl& curl) : curl(curl) {}
    // The easy handle must leave the multi handle before either is cleaned up, and the header list
    // must outlive the easy handle that uses it.
    ~Transfer() {
        curl.multiRemoveHandle(multi, easy);
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
        curl.slistFreeAll(headers);
    }

    // Stays the first member: the initialisers of the two handles below call through it.
    const Curl& curl;
    CURL* easy = curl.easyInit();
    CURLM* multi = curl.multiInit();
    curl_slist* headers = nullptr;
    // Curl holds this string's address while it runs. The Transfer lives on the heap, so moving
    // the HttpRequest does not change it.
    std::string body;
};

HttpRequest::HttpRequest(std::string url, Method method) : url(std::move(url)), method(method) {}
// Defaulted here, where Transfer is complete, because the unique_ptr must be able to delete it.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

void HttpRequest::SetHeader(std::string name, std::string value) {
    std::erase_if(requestHeaders, [&](const auto& header) { return Utf8::EqualIgnoringCase(header.first, name); });
    requestHeaders.emplace_back(std::move(name), std::move(value));
}

// A request goes out once: a second call does nothing, nor does a call after Abort.
void HttpRequest::Send() {
    if (transfer || done) return;
    if (!IsWebAddress(url)) return Finish("Not an http or https address");

    const Curl* curl = Library();
    if (!curl) return Finish("The network library cannot be loaded");
    transfer = std::make_unique<Transfer>(*curl);
    for (const auto& [name, value] : requestHeaders) {
        if (BreaksHeader(name) || BreaksHeader(value)) return Finish("A request header holds a line break");
        transfer->headers = curl->slistAppend(transfer->headers, (name + ": " + value).c_str());
    }

    bool ready = true;
    // After the first failure the remaining options are skipped, and one check at the end
    // suffices. Values reach a variadic function, so numbers must already be long. A timeout of
    // 1.5 becomes 1500 ms; 0 sets no limit.
    const auto set = [&](CURLoption option, auto value) {
        ready = ready && curl->easySetopt(transfer->easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_NOBODY, static_cast<long>(method == Method::Head));
    set(CURLOPT_HTTPHEADER, transfer->headers);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    set(CURLOPT_CONNECTTIMEOUT, silenceLimit);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, silenceLimit);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a slow name look-up
    set(CURLOPT_WRITEFUNCTION, AppendToBody);
    set(CURLOPT_WRITEDATA, &transfer->body);
    // Adding the handle moves no data yet; the calls to IsDone do that.
    if (!ready || curl->multiAddHandle(transfer->multi, transfer->easy) != CURLM_OK) {
        Finish("The request could not be set up");
    }
}

// Without a Transfer this is false before Send and true after the end, however often it is asked.
bool HttpRequest::IsDone() {
    if (!transfer) return done;
    const Curl& curl = transfer->curl;
    int remaining = 0;
    if (const CURLMcode code = curl.multiPerform(transfer->multi, &remaining); code != CURLM_OK) {
        Finish(curl.multiStrerror(code));
        return true;
    }
    const CURLMsg* message = curl.multiInfoRead(transfer->multi, &remaining);
    if (!message || message->msg != CURLMSG_DONE) return false;

    // Read before the outcome is judged, so an exchange that breaks off midway still keeps the
    // status and headers it got.
    curl.easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &responseCode);
    // The -1 picks the last response after redirects. Names and values are copied, as they belong
    // to the easy handle that Finish destroys.
    for (curl_header* header = nullptr; (header = curl.easyNextheader(transfer->easy, CURLH_HEADER, -1, header));) {
        responseHeaders.emplace_back(header->name, header->value);
    }
    if (message->data.result != CURLE_OK) {
        Finish(curl.easyStrerror(message->data.result));
    } else {
        // An error status such as 404 keeps its body as well; a failed transfer leaves the body
        // empty.
        body = std::move(transfer->body);
        Finish(IsHttpError() ? "HTTP status " + std::to_string(responseCode) : "");
    }
    return true;
}

void HttpRequest::Abort() {
    if (!done) Finish("Request aborted");
}

std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders) {
        if (Utf8::EqualIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

// Resetting the Transfer also closes an exchange that is still running, so anything needed from it
// must be taken out before.
void HttpRequest::Finish(std::string failure) {
    error = std::move(failure);
    done = true;
    transfer.reset();
}

bool IsWebAddress(std::string_view url) {
    const std::string start = Utf8::ToLower(url.substr(0, 8));
    return (start.starts_with("http://") || start == "https://") &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text) {
    const Curl* curl = Library();
    // Curl reports an unreadable date as -1, and a library that cannot be loaded is treated alike.
    const time_t time = curl ? curl->getdate(text.c_str(), nullptr) : -1;
    if (time == -1) return std::nullopt;
    return std::chrono::sys_seconds(std::chrono::seconds(time));
}

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // unknown: let a request find out
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Loopback runs even on a machine without a network, so it does not count.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace talvoran
