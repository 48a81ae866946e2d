// Pictures to serve, keep or decode.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

/// The bytes of an opaque picture of bands of grey, which every format keeps, so that a shrunk picture can be told
/// from a cut one.
std::string makePicture(int width, int height, engine::PictureFormat format = engine::PictureFormat::Png);

/// A PNG with a chunk of `type` and `data` before its image data, as editors write their notes and colour settings.
std::string withChunkBeforeImage(const std::string& png, std::string_view type, std::string_view data);

/// A square progressive JPEG one of whose scans stands `scans` times: each costs the decoder a pass over the blocks of
/// its components, though it holds a few bytes. libjpeg takes the repeats for a mere warning.
struct ManyScanJpeg {
    int scans = 1;
    bool isArithmetic = false;
    /// Grey, whose first scan of fine detail is repeated; or else RGB of three full components, whose first scan, of
    /// the mean values of all three, is.
    bool isColour = false;
    int side = engine::Bitmap::kMaxSide;
};
std::string makeJpeg(const ManyScanJpeg& jpeg);
