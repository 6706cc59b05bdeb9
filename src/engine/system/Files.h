#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written so that a crash or a full disk never costs the player what was saved before.
namespace talvoran::Files {

bool Exists(const std::filesystem::path& file);

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file in one step, making its folder if need be. A failure is logged as an error and leaves the old
/// file.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Keeps an unreadable file as "<name>.damaged" (then ".damaged-2", ...) before something overwrites it. The same
/// bytes are kept only once. Gives the copy's path; a failure is logged as an error.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file);

}  // namespace talvoran::Files
