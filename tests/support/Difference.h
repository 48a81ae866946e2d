// Where two pictures of a window differ, for a report.
#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

/// How many pixels differ, and the box around them. Empty where the pictures are the same.
std::string describeDifference(const engine::Bitmap& one, const engine::Bitmap& other);
