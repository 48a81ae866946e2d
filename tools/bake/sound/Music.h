#pragma once

#include "bake/Job.h"

namespace bake {

/// Renders a tune in ABC notation to the path in its `% loop:` or `% once:` line.
void bakeMusic(Job& job, const Path& source);

}  // namespace bake
