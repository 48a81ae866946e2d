// Pictures to serve, keep or decode.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/graphics/Bitmap.h"

/// The bytes of an opaque picture of bands of grey, which every format keeps, so that a shrunk picture can be told
/// from a cut one.
std::string makePicture(int width, int height, engine::PictureFormat format = engine::PictureFormat::Png);

/// The ways in which a JPEG may be coded, as cameras, editors and servers write them.
struct JpegCoding {
    const char* name;
    bool isProgressive = false;
    bool isArithmetic = false;
    unsigned restartInterval = 0;  // in blocks; none without
    J_COLOR_SPACE colours = JCS_RGB;
    bool isSubsampled = true;  // 4:2:0, or else 4:4:4
    int comments = 0;
    bool hasOrientation = false;  // EXIF's, which turns it a quarter
    /// Of CMYK: as YCCK, or else as it is; with Adobe's marker and inverted values, or else neither.
    bool isYcck = false;
    bool hasAdobeMarker = true;
};

/// Which of the four bands across a picture `width` wide a column lies in, 0 to 3.
int bandAt(int column, int width);

/// One channel of RGB (0 to 2) of the bands that `encodeJpeg` draws, in a column of a picture `width` wide.
int bandChannel(int channel, int column, int width);

/// Bands across it, as `makePicture` draws, but each channel of its own: rising, falling and fixed. CMYK is kept as
/// Adobe's programs keep it, inverted, so that 255 is no ink, or where it has no marker of theirs, as ink; black is
/// left alone, so that the colours are those of RGB.
std::string encodeJpeg(const JpegCoding& coding, int width, int height);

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
