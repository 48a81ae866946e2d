#pragma once

#include "bake/Job.h"

namespace bake {

/// Mixes each effect of a recipe table from its layers, and levels it.
void bakeEffects(Job& job, const Path& table);

}  // namespace bake
