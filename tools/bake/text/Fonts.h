#pragma once

#include "bake/Job.h"

namespace bake {

/// Writes the fonts of a font table, each cut down to the characters that it has to show.
void bakeFonts(Job& job, const Path& table);

}  // namespace bake
