// The hold of one running copy of the program on its writable folder, so that a second copy started on the same folder
// leaves it alone: two copies would each write what they changed over what the other had written. The hold is a lock
// that the kernel lets go of when the process ends, however it ends, so that none is ever left behind.
#pragma once

#include <optional>
#include <string>

namespace engine {

class FolderHold {
public:
    /// The lock, in the folder.
    static constexpr const char* kFileName = "korvello.lock";

    /// None, with a warning, where another running process holds `folder`. Of two that ask at once, exactly one gets
    /// it. A folder in which no lock can be made, as one that can only be read, is held without one: nothing can be
    /// written there anyway.
    static std::optional<FolderHold> take(const std::string& folder);

    FolderHold(FolderHold&& other) noexcept;
    FolderHold& operator=(FolderHold&&) = delete;
    ~FolderHold();

private:
    explicit FolderHold(int lock) : lock_(lock) {}

    int lock_ = -1;
};

}  // namespace engine
