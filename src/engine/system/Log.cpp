#include "engine/system/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/system/Files.h"

namespace talvoran::Log {
namespace {

/// Lines that come before the file is open, kept for it up to this many.
constexpr std::size_t EarlyLines = 1000;

std::mutex mutex;
Files::Output file;
std::vector<std::string> early;
Observer currentObserver;
std::atomic<int> errorCount;

}  // namespace

void Write(Level level, std::string_view text) {
    const std::string line = fmt::format("{}: {}\n",
                                         level == Level::Error     ? "error"
                                         : level == Level::Warning ? "warning"
                                                                   : "info",
                                         text);
    if (level == Level::Error) ++errorCount;

    const std::lock_guard lock(mutex);
    if (file.IsOpen())
        file.Write(line);
    else if (early.size() < EarlyLines)
        early.push_back(line);
    if (currentObserver)
        currentObserver(level, text);
    else if (level == Level::Error)
        std::fputs(line.c_str(), stderr);
}

void Exception(const std::exception& error) { Error(error.what()); }

void Notice(std::string_view text) {
    Write(Level::Warning, text);
    const std::lock_guard lock(mutex);
    if (!currentObserver) fmt::print(stderr, "{}\n", text);
}

void Open(const std::string& path) {
    const std::lock_guard lock(mutex);
    file = path.empty() ? Files::Output() : Files::Output(path);
    if (!path.empty() && !file.IsOpen())
        std::fprintf(stderr, "warning: cannot write the log %s: %s\n", path.c_str(), std::strerror(errno));
    for (const std::string& line : std::exchange(early, {})) file.Write(line);
}

Observer Observe(Observer observer) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentObserver, std::move(observer));
}

int ErrorCount() { return errorCount; }

}  // namespace talvoran::Log
