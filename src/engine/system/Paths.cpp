/*
 * Keeps the run's data folder, its lock and an ordered list of content folders in one per-run
 * value, which first use builds from the place of the executable. Lookups walk the list from the
 * front, so an entry in an earlier folder hides its namesake in a later one. Until SetDataFolder
 * has run, the data folder is an empty string and names in it resolve against the working
 * directory.
 */
#include "engine/system/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace fs = std::filesystem;

namespace talvoran::Paths {
namespace {

struct Folders {
    std::string data;
    std::unique_ptr<Files::FolderLock> lock;
    std::vector<fs::path> content;

    Folders() {
        // Linux's link to the running binary, so that relative content folders do not depend on
        // where the game was started.
        const fs::path binary = fs::read_symlink("/proc/self/exe").parent_path();
        content = {(binary / TALVORAN_CONTENT_DIR).lexically_normal(),
                   (binary / TALVORAN_ASSET_DIR).lexically_normal()};
    }
};
PerRun<Folders> folders;

}  // namespace

const std::string& DataFolder() { return folders->data; }

std::string InDataFolder(std::string_view name) { return fs::path(DataFolder()) / name; }

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base) return fs::path(base) / "talvoran";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/talvoran";
}

void SetDataFolder(const std::string& folder) {
    // An empty name would put the saves wherever the game was started from.
    if (folder.empty()) throw std::runtime_error("the data folder has no name: give --data-dir a folder");
    // Released before the new lock is taken, so that naming the same folder again does not meet
    // this process's own lock. The name changes only once the new lock is held.
    folders->lock.reset();
    folders->lock = std::make_unique<Files::FolderLock>(folder);
    folders->data = folder;
}

namespace {

/// The first entry of that name in the content folders, of whatever kind: a folder that takes a file's name hides it.
std::optional<fs::path> FirstEntry(std::string_view path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    for (const fs::path& folder : folders->content)
        if (fs::exists(folder / path, ignored)) return folder / path;
    return std::nullopt;
}

}  // namespace

std::string FindContent(std::string_view path) {
    std::error_code ignored;
    const std::optional<fs::path> entry = FirstEntry(path);
    return entry && fs::is_regular_file(*entry, ignored) ? entry->string() : std::string();
}

std::string Content(std::string_view path) {
    std::string found = FindContent(path);
    if (found.empty()) throw std::runtime_error(WhyNoContent(path));
    return found;
}

std::string WhyNoContent(std::string_view path) {
    std::error_code ignored;
    if (const std::optional<fs::path> entry = FirstEntry(path); entry && fs::is_directory(*entry, ignored))
        return fmt::format("{} is a folder, where a file should be", path);
    return fmt::format("there is no file \"{}\"", path);
}

std::vector<std::string> ListContent(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : folders->content) {
        // A content folder that lacks this subfolder gives an empty walk, not an exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            const std::string name = entry.path().lexically_relative(root / folder);
            // For the folder "art" and the extension ".glb", art/aircraft/Kestrel.glb becomes
            // "aircraft/Kestrel". The set sorts the names and merges one that several content
            // folders hold.
            if (name.ends_with(extension)) names.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

void AddContentFolder(const std::string& folder) { folders->content.insert(folders->content.begin(), folder); }

}  // namespace talvoran::Paths
