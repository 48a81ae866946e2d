/*
 * Makes a uniquely named folder under the system's temporary directory and, on destruction,
 * deletes it without reporting errors.
 */
#include "engine/io/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "korvello-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
    // Added only now, because mkdtemp needs the X's at the end.
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
