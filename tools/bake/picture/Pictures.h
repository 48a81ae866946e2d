#pragma once

#include "bake/Job.h"

namespace bake {

/// Draws the frames of an SVG source, and its captions, into the sheets and single pictures that they name.
void bakePictures(Job& job, const Path& source);

}  // namespace bake
