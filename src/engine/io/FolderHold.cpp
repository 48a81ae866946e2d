/*
 * Takes an exclusive `flock` on a file in the folder and keeps its descriptor open while the
 * object lives. `take` ends in one of three ways: an object with the lock, an object with -1 where
 * locking is impossible, or nothing where the lock is already held.
 */
#include "engine/io/FolderHold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::optional<FolderHold> FolderHold::take(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Not handed on to what the program starts, such as the opener of a web page, which may outlive it.
    const int lock = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) {
        logDebug("{} is not locked: {}", folder, std::strerror(errno));
        return FolderHold(-1);
    }
    int result = 0;
    while ((result = flock(lock, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) continue;
    if (result == 0) return FolderHold(lock);

    // Kept because `close` may overwrite it before the test and the message.
    const int error = errno;
    close(lock);
    if (error != EWOULDBLOCK) {
        logDebug("{} is not locked: {}", folder, std::strerror(error));
        return FolderHold(-1);
    }
    logWarning("Korvello is already open on {}, so this copy ends without touching it", folder);
    return std::nullopt;
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
FolderHold::FolderHold(FolderHold&& other) noexcept : lock_(std::exchange(other.lock_, -1)) {}

FolderHold::~FolderHold() {
    if (lock_ >= 0) close(lock_);
}

}  // namespace engine
