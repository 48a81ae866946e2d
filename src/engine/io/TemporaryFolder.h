// A new, empty folder that is removed with all it holds when this object goes.
#pragma once

#include <string>

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends in a slash.
    const std::string& getPath() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
