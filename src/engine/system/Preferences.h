#pragma once

#include <string>
#include <string_view>

/// Integers, floats and texts by key, kept in the data folder's prefs.json. A getter gives its fallback when the key
/// is missing or holds another kind of value (an integer does serve as a float). Changes reach the disk at the end of
/// their frame, or at once by `Save`.
namespace talvoran::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes what has changed. A failure is logged, leaves the old file, and keeps the changes for the next save.
bool Save();

}  // namespace talvoran::Preferences
