#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/system/Log.h"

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

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string LastError() { return std::generic_category().message(errno); }

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const fs::path& file) {
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (input.Number() < 0) return std::nullopt;
    std::string bytes;
    char block[16384];
    for (;;) {
        const ssize_t count = ::read(input.Number(), block, sizeof block);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block, static_cast<size_t>(count));
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
}

bool WriteAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;  // a missing folder shows as the failure below
    fs::create_directories(folder, ignored);

    std::string temporary = file.string() + ".XXXXXX";
    Descriptor output(::mkostemp(temporary.data(), O_CLOEXEC));
    const bool created = output.Number() >= 0;
    if (!created || !WriteAll(output.Number(), bytes) || ::fsync(output.Number()) != 0 || !output.Close() ||
        std::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error("Could not save {}: {}", file.string(), LastError());
        if (created) ::unlink(temporary.c_str());
        return false;
    }

    // The new name survives a power cut only once the folder is on disk too. Some file systems cannot promise that.
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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

}  // namespace talvoran::Files
