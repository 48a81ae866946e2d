#pragma once

#include <set>
#include <string>

#include "bake/Files.h"

namespace bake {

struct Folders {
    Path resources;
    Path assets;
    Path fragments;  ///< Generated SVG, laid out like `assets`.
};

/// One run of the baker. It notes what is read and made, so that the build knows when to run it again.
class Job {
public:
    Job(Folders folders, Path receipt);
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    const Path& assets() const { return folders_.assets; }

    /// Notes a file as read and returns it, or the generated fragment that stands for it.
    Path input(const Path& file);

    /// Notes a resource as made and returns the file to write.
    Path output(const std::string& resource);

    /// Notes a resource that some other job must make.
    void need(const std::string& resource) { needed_.insert(resource); }

    /// A file for other programs to work on, which lasts as long as the job.
    Path scratch(const std::string& name) const;

    /// Writes the receipt and, beside it, the build's dependency file.
    void finish(const Path& source) const;

private:
    Path scratchFolder() const { return receipt_.string() + ".scratch"; }

    Folders folders_;
    Path receipt_;
    std::set<Path> inputs_;
    std::set<std::string> made_;
    std::set<std::string> needed_;
};

/// Holds the resource root to the receipts of all jobs: nothing is made twice, all that is needed is made, and what no
/// source makes any longer is removed.
void audit(const Path& resources, const std::vector<Path>& receipts);

}  // namespace bake
