#pragma once

#include "bake/Job.h"

namespace bake {

/// Checks a particle system's property list and copies it to the path in its `output` attribute.
void bakeParticles(Job& job, const Path& source);

}  // namespace bake
