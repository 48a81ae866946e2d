// What the X server holds for a window. Apart from the tests, as Xlib's names would clash with theirs.
#pragma once

#include <optional>

#include "engine/graphics/Bitmap.h"

/// The window of the current OpenGL context, read from the server after all that was sent to it has been done.
std::optional<engine::Bitmap> readFromServer();
