#pragma once

#include <sys/resource.h>
#include <csignal>

// While it lives no file of this process can grow, so every write fails as on
// a full disk (also for root, whom permissions do not stop).
class NoFileGrowth {
public:
    NoFileGrowth()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        const rlimit none{0, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrowth() { setrlimit(RLIMIT_FSIZE, &saved_); }
    NoFileGrowth(const NoFileGrowth&) = delete;
    NoFileGrowth& operator=(const NoFileGrowth&) = delete;

private:
    rlimit saved_{};
};
