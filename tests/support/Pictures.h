// Pictures to serve, keep or decode.
#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

/// The bytes of an opaque picture of bands of grey, which every format keeps, so that a shrunk picture can be told
/// from a cut one.
std::string makePicture(int width, int height, engine::PictureFormat format = engine::PictureFormat::Png);
