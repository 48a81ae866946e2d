// Pixels in memory, with premultiplied alpha, the top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/graphics/SdlHandle.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

enum class PictureFormat { Png, Jpeg };

class Bitmap {
public:
    static constexpr int kMaxSide = 4096;

    /// Transparent.
    Bitmap(int width, int height);

    /// Reads a PNG or JPEG file. Logs an error if it is missing, damaged or larger than `kMaxSide`; a file whose data
    /// ends before its picture does is damaged, and so is a JPEG of far more scans than encoders write. A CMYK JPEG
    /// comes out in RGB, as every other does, and opaque.
    static std::optional<Bitmap> load(std::string_view path);
    /// Whether the bytes would load, as a file, without an error. Logs nothing, for they may come from anywhere. Throws
    /// `std::bad_alloc` when short of memory to decode them.
    static bool isPicture(std::string_view bytes);
    /// The size that a PNG or JPEG states before its pixels, which may be a lie. None for anything else.
    static std::optional<Size> claimedSize(std::string_view bytes);
    /// The bytes of a picture shrunk, where it is larger, to fit `width` by `height` pixels, in the format it came in;
    /// the very bytes where it fits. None unless it `isPicture`. Logs nothing, and may run on any thread. Throws
    /// `std::bad_alloc` when short of memory to decode or shrink it.
    static std::optional<std::string> fitInto(std::string_view bytes, int width, int height);
    /// Writes an opaque bitmap as a file of that format, or logs an error.
    bool save(const std::string& fullPath, PictureFormat format = PictureFormat::Png) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Pixel& at(int column, int row) { return pixels_[row * width_ + column]; }
    Pixel at(int column, int row) const { return pixels_[row * width_ + column]; }
    SDL_Surface* getSurface() const { return surface_.get(); }

private:
    /// The decoder's own surface is kept, as a second buffer would cost as much time as the decoding.
    explicit Bitmap(SdlHandle<SDL_Surface> surface);

    SdlHandle<SDL_Surface> surface_;
    int width_ = 0;
    int height_ = 0;
    std::span<Pixel> pixels_;
};

}  // namespace engine
