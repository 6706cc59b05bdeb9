#include "engine/system/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace talvoran::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    int Number() const { return number; }
    bool Close() { return ::close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

PerRun<FaultInjector> injector;
PerRun<int> failedSaves;
/// Why the last `Read` of this thread gave nothing.
thread_local int lastReadError = 0;

/// Whether the step may go ahead. When it may not, errno says why.
bool MayTake(SaveStep step, const fs::path& file, std::size_t& bytes) {
    if (!*injector) return true;
    const int error = (*injector)(step, file, bytes);
    errno = error;
    return error == 0;
}

bool MayTake(SaveStep step, const fs::path& file) {
    std::size_t none = 0;
    return MayTake(step, file, none);
}

/// With `file`, each write is a step of its save.
bool WriteAll(int descriptor, std::string_view bytes, const fs::path* file = nullptr) {
    while (!bytes.empty()) {
        std::size_t size = bytes.size();
        if (file && !MayTake(SaveStep::Write, *file, size)) return false;
        const ssize_t written = ::write(descriptor, bytes.data(), std::clamp<std::size_t>(size, 1, bytes.size()));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string LastError() { return std::generic_category().message(errno); }

PerRun<std::set<std::string>> clearedBeside;

/// A save that was cut off, by a crash or a kill, leaves its temporary "<name>.XXXXXX" behind. The first save of each
/// file in a run clears those of earlier runs; one younger than a minute may be that of another copy of the game,
/// saving now, and is left alone.
void ClearLeftovers(const fs::path& file, const fs::path& folder) {
    if (!clearedBeside->insert(file.string()).second) return;
    const std::string prefix = file.filename().string() + ".";
    const auto isLeftover = [&](const std::string& name) {
        return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](unsigned char c) { return std::isalnum(c); });
    };
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!isLeftover(entry.path().filename().string())) continue;
        const fs::file_time_type written = entry.last_write_time(error);
        if (!error && fs::file_time_type::clock::now() - written > std::chrono::minutes(1)) fs::remove(entry, error);
    }
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const fs::path& file, std::size_t limit) {
    const auto fail = [](int error) {
        errno = lastReadError = error;
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (input.Number() < 0 || ::fstat(input.Number(), &status) != 0) return fail(errno);
    if (!S_ISREG(status.st_mode)) return fail(EINVAL);
    std::string bytes;
    char block[16384];
    for (;;) {
        // One byte past the limit shows that the file goes on; files of the system tell no size beforehand.
        const std::size_t wanted = std::min(sizeof block, limit + 1 - bytes.size());
        const ssize_t count = ::read(input.Number(), block, wanted);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block, static_cast<size_t>(count));
        if (bytes.size() > limit) return fail(EFBIG);
        if (count < 0 && errno != EINTR) return fail(errno);
    }
}

std::string WhyUnread() {
    if (lastReadError == EINVAL) return "it is no regular file";
    if (lastReadError == EFBIG)
        return fmt::format("it is larger than {} MiB, far more than the game writes", LargestFile >> 20);
    return std::generic_category().message(lastReadError);
}

bool WriteAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;  // a missing folder shows as the failure below
    fs::create_directories(folder, ignored);
    ClearLeftovers(file, folder);

    std::string temporary = file.string() + ".XXXXXX";
    Descriptor output(MayTake(SaveStep::Open, file) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1);
    const bool created = output.Number() >= 0;
    if (!created || !WriteAll(output.Number(), bytes, &file) ||
        !(MayTake(SaveStep::Sync, file) && ::fsync(output.Number()) == 0) ||
        !(MayTake(SaveStep::Close, file) && output.Close()) ||
        !(MayTake(SaveStep::Rename, file) && std::rename(temporary.c_str(), file.c_str()) == 0)) {
        Log::Error("Could not save {}: {}", file.string(), LastError());
        ++*failedSaves;
        if (created) ::unlink(temporary.c_str());
        return false;
    }

    // The new name survives a power cut only once the folder is on disk too. Some file systems cannot promise that.
    const Descriptor directory(
        MayTake(SaveStep::SyncFolder, file) ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1);
    if (directory.Number() < 0 || (::fsync(directory.Number()) != 0 && errno != EINVAL)) {
        Log::Warning("Saved {}, but could not flush its folder: {}", file.string(), LastError());
    }
    return true;
}

std::optional<fs::path> CopyAside(const fs::path& file) {
    const auto bytes = Read(file);
    for (int number = 1;; ++number) {
        const fs::path copy = file.string() + ".damaged" + (number == 1 ? "" : "-" + std::to_string(number));
        if (Exists(copy)) {
            if (bytes && Read(copy) == bytes) return copy;
            continue;
        }
        if (bytes) return WriteAtomically(copy, *bytes) ? std::optional(copy) : std::nullopt;
        // What we may not even open can still be moved out of harm's way.
        if (std::rename(file.c_str(), copy.c_str()) == 0) return copy;
        Log::Error("Could not keep a copy of {}: {}", file.string(), LastError());
        return std::nullopt;
    }
}

int FailedSaves() { return *failedSaves; }

FolderLock::FolderLock(const fs::path& folder) {
    const auto fail = [&](std::string_view why) {
        throw std::runtime_error(fmt::format("cannot keep saves in the data folder {}: {}", folder.string(), why));
    };
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(folder, error)) && !fs::exists(folder, error))
        fail(fmt::format("it is a link to {}, which is not there", fs::read_symlink(folder, error).string()));
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) fail("it is not a folder");
    fs::create_directories(folder, error);
    if (error) fail(error.message());
    // Root may write where the folder's mode says no, and a full disk still makes empty files: only a file that takes
    // a save's worth of bytes shows whether saves can be made.
    std::string probe = (folder / File).string() + ".XXXXXX";
    Descriptor made(::mkostemp(probe.data(), O_CLOEXEC));
    if (made.Number() < 0) fail(LastError());
    const bool written = WriteAll(made.Number(), std::string(4096, '\0')) && ::fsync(made.Number()) == 0;
    const std::string failure = written ? "" : LastError();
    made.Close();
    ::unlink(probe.c_str());
    if (!written) fail(failure);

    descriptor = ::open((folder / File).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) fail(LastError());
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int why = errno;
    if (why == EWOULDBLOCK) {
        ::close(descriptor);
        throw std::runtime_error(
            fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
    }
    // Some file systems cannot lock; the game still runs, as it would on one folder alone.
    Log::Warning("Cannot lock {}: {}", folder.string(), std::generic_category().message(why));
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

Output::Output(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    ClearLeftovers(file, folder);
    std::string temporary = file.string() + ".XXXXXX";
    descriptor = ::mkostemp(temporary.data(), O_CLOEXEC | O_APPEND);
    if (descriptor < 0) return;
    // A new name replaces a link itself, never the file that it points to.
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ::close(std::exchange(descriptor, -1));
        errno = error;
    }
}

Output& Output::operator=(Output&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) ::close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

Output::~Output() {
    if (descriptor >= 0) ::close(descriptor);
}

bool Output::Write(std::string_view bytes) { return descriptor >= 0 && WriteAll(descriptor, bytes); }

void InjectFaults(FaultInjector chosen) { *injector = std::move(chosen); }

}  // namespace talvoran::Files
