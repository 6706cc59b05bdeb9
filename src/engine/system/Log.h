#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// Writes to log.txt in the data folder; errors also go to the terminal. Safe from any thread.
namespace talvoran::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }
void Exception(const std::exception& error);
/// A warning that the player also reads in the terminal, in the game's own words, such as a missing sound device.
void Notice(std::string_view text);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Starts a new log file; an empty path closes the current one.
void Open(const std::string& path);
using Observer = std::function<void(Level, std::string_view)>;
/// Sends every line to `observer` in place of the terminal, and returns the one before.
Observer Observe(Observer observer);
int ErrorCount();

}  // namespace talvoran::Log
