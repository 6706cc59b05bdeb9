/*
 * Formats each message into one line, then hands it to the open log file and to the observer or,
 * for an error without one, to stderr. One mutex guards the file and the observer. It is held
 * while the observer runs, so an observer must not log or call Observe itself.
 */
#include "engine/system/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

namespace talvoran::Log {
namespace {

std::mutex mutex;
std::ofstream file;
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
    // Flushed line by line, so that what was logged before a crash is in the file.
    if (file.is_open()) file << line << std::flush;
    if (currentObserver)
        currentObserver(level, text);
    else if (level == Level::Error)
        std::fputs(line.c_str(), stderr);
}

void Exception(const std::exception& error) { Error(error.what()); }

void Notice(std::string_view text) {
    Write(Level::Warning, text);
    // Taken only after Write has returned, because Write locks the same non-recursive mutex.
    const std::lock_guard lock(mutex);
    if (!currentObserver) fmt::print(stderr, "{}\n", text);
}

void Open(const std::string& path) {
    const std::lock_guard lock(mutex);
    file = path.empty() ? std::ofstream() : std::ofstream(path);
}

Observer Observe(Observer observer) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentObserver, std::move(observer));
}

int ErrorCount() { return errorCount; }

}  // namespace talvoran::Log
