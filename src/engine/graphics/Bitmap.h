// Pixels in memory, with premultiplied alpha, the top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct Bitmap {
    static constexpr int kMaxSide = 4096;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    /// Reads a PNG or JPEG file. Logs an error if it is missing, damaged or larger than `kMaxSide`.
    static std::optional<Bitmap> load(std::string_view path);
    /// Writes an opaque bitmap as a PNG file, or logs an error.
    bool save(const std::string& fullPath) const;

    Pixel& at(int column, int row) { return pixels[row * width + column]; }
    Pixel at(int column, int row) const { return pixels[row * width + column]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
