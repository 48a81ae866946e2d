/*
 * Keeps the books of one bake and checks them across all bakes. A job collects its inputs, outputs
 * and needs in sorted sets, then writes them as a receipt and a dependency file. The audit reads
 * all receipts back, compares what is made with what is needed, and clears leftovers from the
 * resource root.
 */
#include "bake/Job.h"

#include <map>

#include "bake/Failure.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

std::string escapeForMake(const Path& file) {
    std::string escaped;
    for (const char c : file.string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

Job::Job(Folders folders, Path receipt) : folders_(std::move(folders)), receipt_(std::move(receipt)) {}

Job::~Job() {
    std::error_code ignored;
    // The error code keeps this from throwing out of a destructor. A folder that was never created
    // is no error.
    fs::remove_all(scratchFolder(), ignored);
}

Path Job::input(const Path& file) {
    Path found = file.lexically_normal();
    // The path below `assets` is kept: assets/ui/a.svg is looked for as ui/a.svg below
    // `fragments`.
    if (!fs::exists(found)) found = folders_.fragments / found.lexically_relative(folders_.assets);
    if (!fs::exists(found)) fail("there is no file {}", file.string());
    inputs_.insert(found);
    return found;
}

Path Job::output(const std::string& resource) {
    const Path path = Path(resource).lexically_normal();
    // Checked after normalising, so "a/../../b.png" has become "../b.png" and is refused.
    if (!path.has_extension() || path.is_absolute() || *path.begin() == "..") {
        fail("\"{}\" is not a file below the resource root", resource);
    }
    if (!made_.insert(path.string()).second) fail("{} is given twice", resource);
    fs::create_directories((folders_.resources / path).parent_path());
    return folders_.resources / path;
}

Path Job::scratch(const std::string& name) const {
    fs::create_directories(scratchFolder());
    return scratchFolder() / name;
}

void Job::finish(const Path& source) const {
    std::string receipt = fmt::format("source|{}\n", source.string());
    std::string dependencies = escapeForMake(receipt_) + ":";
    for (const Path& file : inputs_) dependencies += " " + escapeForMake(file);
    for (const std::string& resource : made_) {
        receipt += fmt::format("made|{}\n", resource);
        // Depending on its own outputs makes the job run again when one of them is deleted.
        dependencies += " " + escapeForMake(folders_.resources / resource);
    }
    for (const std::string& resource : needed_) receipt += fmt::format("needs|{}\n", resource);
    writeFile(receipt_.string() + ".d", dependencies + "\n");
    // Written last, so the receipt is newer than the outputs it depends on. Otherwise make would
    // find it out of date on every build.
    writeFile(receipt_, receipt);
}

void audit(const Path& resources, const std::vector<Path>& receipts) {
    std::map<std::string, std::string> makers;
    std::map<std::string, std::string> users;
    for (const Path& receipt : receipts) {
        std::string source;
        forEachRow(receipt, [&](const Strings& cells) {
            expectColumns(cells, "kind | path");
            const std::string& path = cells[1];
            if (cells[0] == "source") {
                // Relies on the source row coming before the others, as `finish` writes it.
                source = path;
            } else if (cells[0] == "needs") {
                users[path] = source;
            } else if (!makers.emplace(path, source).second) {
                fail("{} is made by both {} and {}", path, makers[path], source);
            }
        });
    }
    // Waits until all receipts are read, since a resource may be needed by an earlier receipt than
    // the one that makes it.
    for (const auto& [resource, source] : users) {
        if (!makers.contains(resource)) fail("{}: no source makes {}", source, resource);
    }

    // Gathered first, because removing files during the walk could disturb it. Every file that no
    // receipt names goes, so `receipts` must be complete.
    std::vector<Path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (entry.is_regular_file() && !makers.contains(entry.path().lexically_relative(resources).string())) {
            stale.push_back(entry.path());
        }
    }
    for (const Path& file : stale) fs::remove(file);
}

}  // namespace bake
