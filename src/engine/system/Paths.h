#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where the game's files are.
namespace talvoran::Paths {

/// The player's folder: preferences, wallet, log.
const std::string& DataFolder();
std::string InDataFolder(std::string_view name);
/// `$XDG_DATA_HOME/talvoran`.
std::string DefaultDataFolder();
/// Makes the folder if need be, and keeps it for this run alone. Throws, saying why, when it cannot be written or
/// another copy of the game uses it.
void SetDataFolder(const std::string& folder);

/// The full path of a content file such as "art/aircraft/Kestrel.glb", whether it is written by hand under content/
/// or made from a recipe by the build. Empty when there is none.
std::string FindContent(std::string_view path);
/// As `FindContent`, but a missing file raises an error that says `WhyNoContent`.
std::string Content(std::string_view path);
/// Why `FindContent` finds no file: there is none, or a folder has its name.
std::string WhyNoContent(std::string_view path);
/// The sorted paths, relative to `folder` and without the extension, of its files at any depth.
std::vector<std::string> ListContent(std::string_view folder, std::string_view extension);
/// Puts a folder in front of the shipped content for this run.
void AddContentFolder(const std::string& folder);

}  // namespace talvoran::Paths
