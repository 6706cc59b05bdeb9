#pragma once

#include <sys/resource.h>

#include <csignal>

namespace talvoran {

/// While it lives, files cannot grow past a few bytes: a write beyond fails with EFBIG, as one on a full disk does
/// with ENOSPC.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

}  // namespace talvoran
