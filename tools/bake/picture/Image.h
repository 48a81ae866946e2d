#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// Pixels with straight alpha, row by row from the top.
class Image {
public:
    struct Pixel {
        uint8_t red, green, blue, alpha;
    };

    Image(int width, int height);
    static Image fromSvg(const std::string& svg, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isBlank() const;

    /// Copies `other` to (x, y), and repeats its edge pixels for `border` pixels around it.
    void paste(const Image& other, int x, int y, int border);

    void savePng(const Path& file) const;

private:
    std::string encodePng(bool compressed) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
