#pragma once

#include <sys/resource.h>

#include <QtGlobal>
#include <csignal>

namespace kelvio {

// While it lives, no file of this process grows past `room` bytes. Unlike permissions, this binds root too.
// With SIG_DFL for `onOverflow`, the process is killed in the middle of the write.
class FullDisk {
public:
    explicit FullDisk(rlim_t room, void (*onOverflow)(int) = SIG_IGN)
        : earlierHandler_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &earlierLimit_);
        const rlimit limit{room, earlierLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &earlierLimit_);
        std::signal(SIGXFSZ, earlierHandler_);
    }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*earlierHandler_)(int);
    rlimit earlierLimit_{};
};

}  // namespace kelvio
