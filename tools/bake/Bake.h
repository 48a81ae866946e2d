#pragma once

#include "bake/Job.h"

namespace bake {

/// Bakes one source, by its extension, or all the text tables together. Throws a `Failure` that names the file.
void bakeSources(const Folders& folders, const Path& receipt, const std::vector<Path>& sources);

}  // namespace bake
