// The two places that the program knows: the resource root, which it reads, and the writable folder, which it owns.
// Wherever a path is taken, a relative one lies below the resource root.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    static void setFolders(const std::string& resourceRoot, const std::string& writableFolder);

    /// "share/korvello" beside the folder of the running program, as it lies in a build and in an installation.
    static std::string defaultResourceRoot();
    /// "korvello" in $XDG_DATA_HOME.
    static std::string defaultWritableFolder();

    /// Ends in a slash. It may not exist yet.
    static const std::string& getWritablePath();
    static std::string fullPath(std::string_view path);

    static bool isFile(std::string_view path);
    static bool isFolder(std::string_view path);

    // These log an error when they fail.
    static std::optional<std::string> read(std::string_view path);
    /// Makes the folder and those above it; true if it is there afterwards.
    static bool createFolder(std::string_view path);
    /// A kill at any moment leaves the old file or the new one, whole, and perhaps a draft beside it.
    static bool writeAtomically(std::string_view path, std::string_view bytes);
    /// The drafts that kills have left in the folder. Another running process may be writing its own there, which
    /// stay; this process must have no write under way in it.
    static void removeDrafts(std::string_view folder);
    /// True if there is no such file afterwards.
    static bool remove(std::string_view path);
};

}  // namespace engine
