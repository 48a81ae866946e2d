/*
 * Lowers the soft limit alone, as a process may raise it again up to the hard one, and ignores
 * SIGXFSZ, which would otherwise end the process.
 */
#include "support/FileSizeLimit.h"

FileSizeLimit::FileSizeLimit(rlim_t bytes) : signalHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit lowered{.rlim_cur = bytes, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, signalHandler_);
}
