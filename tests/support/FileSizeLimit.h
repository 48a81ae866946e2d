// While it exists, no file of this process grows past a number of bytes: a write that would is cut off there, as on a
// full disk, and fails.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit limit_{};
    void (*signalHandler_)(int) = SIG_DFL;
};
