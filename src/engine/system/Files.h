#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Whole files, read and written so that a crash or a full disk never costs the player what was saved before.
namespace talvoran::Files {

bool Exists(const std::filesystem::path& file);

/// Far more than any file that the game writes: a file larger than this is damaged, not a save.
constexpr std::size_t LargestFile = std::size_t(16) << 20;  ///< bytes

/// The file's bytes; nothing when it is missing, cannot be read, is no regular file (a FIFO, a device, a folder, or a
/// link to one of those) or holds more than `limit` bytes. It never waits on a writer. After a failure, errno says why:
/// EINVAL for what is no regular file, EFBIG for a file too large.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit = LargestFile);
/// Why the last `Read` on this thread gave nothing, in words for the log.
std::string WhyUnread();

/// Replaces the file in one step, making its folder if need be. A failure is logged as an error and leaves the old
/// file.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Keeps an unreadable file as "<name>.damaged" (then ".damaged-2", ...) before something overwrites it. The same
/// bytes are kept only once. Gives the copy's path; a failure is logged as an error.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file);

/// A file that the game writes as it goes, such as the log. Opening it puts a new, empty file in the place of whatever
/// had the name, a link included, so that what is written never lands outside the folder. It logs nothing, for the
/// log itself writes through it: after a failure, errno says why.
class Output {
public:
    Output() = default;
    explicit Output(const std::filesystem::path& file);
    Output(Output&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Output& operator=(Output&& other) noexcept;
    ~Output();

    bool IsOpen() const { return descriptor >= 0; }
    /// Whether every byte was written.
    bool Write(std::string_view bytes);

private:
    int descriptor = -1;
};

/// Keeps a data folder for this process alone, as long as it lives. The lock is the kernel's on a file in the folder,
/// so it goes with the process, however that ends, and a lock file left behind never blocks. Throws, saying why, when
/// the folder cannot be written or another process holds it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* File = ".lock";

private:
    int descriptor = -1;
};

/// How many saves have failed in this run.
int FailedSaves();

/// The steps of a save, in their order. `Write` comes once for each call to the system, and `SyncFolder`, the last,
/// after the new file has taken the old one's name.
enum class SaveStep { Open, Write, Sync, Close, Rename, SyncFolder };

/// Lets a test make the machine fail a save as a real one can. It is asked before each step, with the name of the file
/// being saved; for `Write`, `bytes` is how many are about to be written, and lowering it makes the write short, as on
/// a disk that is filling up. An error number other than 0 makes the step fail with that error.
using FaultInjector = std::function<int(SaveStep step, const std::filesystem::path& file, std::size_t& bytes)>;
/// For the rest of the run; an empty one lets every step go ahead.
void InjectFaults(FaultInjector injector);

}  // namespace talvoran::Files
