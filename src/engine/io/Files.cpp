/*
 * Resolves paths against two process-wide folder strings and does the file work on the result.
 * `setFolders` must run first: until then both strings are empty, and a relative path falls to the
 * working directory. Writing goes through a draft beside the target, which is renamed over it once
 * its bytes are on disk; `removeDrafts` clears the drafts whose writer is gone. No lock guards the
 * two strings, so they must be set before other threads use these methods.
 */
#include "engine/io/Files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Followed by the writer's process and a unique part: ".draft-1234-a1B2c3".
constexpr std::string_view kDraftStem = ".draft-";

std::string resourcePath;
std::string writablePath;

// Joining an empty part adds the final slash, so that a relative path can simply be appended:
// "/opt/a/../b" becomes "/opt/b/".
std::string asFolder(const std::string& path) {
    std::error_code ignored;
    return (fs::absolute(path, ignored) / "").lexically_normal();
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part: if 4 of 10 bytes go, the next round offers the other 6. An
        // interrupted call takes none and is tried again.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // Must come before the rename in `writeAtomically`, or a power cut could leave the new name on
    // a file without its bytes.
    return fsync(file) == 0;
}

/// Whether the process that began a draft of that name may still be writing it. Drafts of this process are not:
/// no write is under way while drafts are removed, and one with its number is left from before a restart.
bool hasLivingWriter(std::string_view name) {
    name.remove_prefix(kDraftStem.size());
    const char* last = name.data() + name.size();
    pid_t writer = 0;
    // After the stem, ".draft-1234-a1B2c3" leaves "1234-a1B2c3", so `writer` becomes 1234 and
    // `end` points at the dash.
    const auto [end, error] = std::from_chars(name.data(), last, writer);
    // Older drafts name no writer.
    if (error != std::errc() || end == last || *end != '-' || writer <= 0 || writer == getpid()) return false;
    // Signal 0 is not delivered and only tests for the process. EPERM means that it exists but
    // belongs to another user.
    return kill(writer, 0) == 0 || errno == EPERM;
}

}  // namespace

void Files::setFolders(const std::string& resourceRoot, const std::string& writableFolder) {
    resourcePath = asFolder(resourceRoot);
    writablePath = asFolder(writableFolder);
}

std::string Files::defaultResourceRoot() {
    std::error_code ignored;
    // Drops the program's name, then its folder: "/opt/x/bin/run" leads to "/opt/x".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/korvello";
}

std::string Files::defaultWritableFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over in favour of HOME.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "korvello";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/korvello";
}

const std::string& Files::getWritablePath() {
    return writablePath;
}

std::string Files::fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : resourcePath + std::string(path);
}

bool Files::isFile(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(fullPath(path), ignored);
}

bool Files::isFolder(std::string_view path) {
    std::error_code ignored;
    return fs::is_directory(fullPath(path), ignored);
}

std::optional<std::string> Files::read(std::string_view path) {
    const std::string name = fullPath(path);
    std::error_code error;
    const auto size = fs::file_size(name, error);
    if (!error) {
        std::string bytes(size, '\0');
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), std::fclose);
        // An empty file gives an empty string, not a failure. A file that shrank since its size
        // was taken reads short and fails.
        if (file && std::fread(bytes.data(), 1, size, file.get()) == size) return bytes;
        error.assign(errno, std::generic_category());
    }
    logError("cannot read {}: {}", path, error.message());
    return std::nullopt;
}

bool Files::createFolder(std::string_view path) {
    std::error_code error;
    fs::create_directories(fullPath(path), error);
    if (isFolder(path)) return true;
    logError("cannot create the folder {}: {}", path, error.message());
    return false;
}

bool Files::writeAtomically(std::string_view path, std::string_view bytes) {
    const fs::path target = fullPath(path);
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    // `mkstemp` puts the real name into `draft` and makes the file readable by its owner only,
    // which the target then inherits.
    std::string draft = target.parent_path() / fmt::format("{}{}-XXXXXX", kDraftStem, getpid());
    const int file = mkstemp(draft.data());
    const bool isWritten = file >= 0 && writeAll(file, bytes) && std::rename(draft.c_str(), target.c_str()) == 0;
    // Logged before `close` and `unlink`, either of which may change `errno`.
    if (!isWritten) logError("cannot write {}: {}", path, std::strerror(errno));
    if (file >= 0) {
        close(file);
        if (!isWritten) unlink(draft.c_str());
    }
    return isWritten;
}

void Files::removeDrafts(std::string_view folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fullPath(folder), error)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(kDraftStem) && !hasLivingWriter(name)) remove(entry.path().string());
    }
}

bool Files::remove(std::string_view path) {
    std::error_code error;
    // A missing file sets no error here, so it counts as removed.
    fs::remove(fullPath(path), error);
    if (!error) return true;
    logError("cannot remove {}: {}", path, error.message());
    return false;
}

}  // namespace engine
