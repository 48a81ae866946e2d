/*
 * Draws SVG text into pixels, pastes images together and writes them as PNG files. fromSvg lets
 * librsvg draw through Cairo into a buffer of premultiplied colours, then converts these to the
 * straight alpha that PNG uses. savePng encodes in memory first, so that it can choose between two
 * encodings by size.
 */
#include "bake/picture/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>

#include "bake/Failure.h"
#include "bake/Owned.h"

namespace bake {
namespace {

constexpr int kZlibLevel = 3;
constexpr size_t kWorthwhileCompression = 20;

[[noreturn]] void failToRender(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    fail("cannot be drawn: {}", error->message);
}

// Adding half of alpha rounds to nearest: alpha 128 and a stored 64 give (16320 + 64) / 128 = 128.
// The limit of 255 keeps a channel above its alpha from wrapping round, and alpha 0 must not reach
// the division.
Image::Pixel unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, (((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Image Image::fromSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!drawing) failToRender(error);

    // The surface draws into this buffer without owning it, so the buffer is declared first and
    // thus outlives it.
    std::vector<uint32_t> argb(width * height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(drawing.get(), cairo.get(), &viewport, &error)) failToRender(error);
    // Cairo may hold back drawing until the flush.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    std::ranges::transform(argb, image.pixels_.begin(), unpremultiply);
    return image;
}

bool Image::isBlank() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 0; });
}

void Image::paste(const Image& other, int x, int y, int border) {
    // With a border of 2, columns -2 and -1 take their pixels from column 0. Nothing is clipped or
    // blended: the target must have room for the border too.
    for (int row = -border; row < other.height_ + border; ++row) {
        const int from = std::clamp(row, 0, other.height_ - 1) * other.width_;
        for (int column = -border; column < other.width_ + border; ++column) {
            pixels_[(y + row) * width_ + x + column] = other.pixels_[from + std::clamp(column, 0, other.width_ - 1)];
        }
    }
}

void Image::savePng(const Path& file) const {
    // Felt and wood grain hardly shrink, and inflating them would take most of a scene's loading time.
    const std::string compressed = encodePng(true);
    // A 1024 x 1024 image holds 4194304 bytes, so it stays compressed up to 209715 bytes.
    const bool worthwhile = compressed.size() * kWorthwhileCompression < pixels_.size() * sizeof(Pixel);
    writeFile(file, worthwhile ? compressed : encodePng(false));
}

std::string Image::encodePng(bool compressed) const {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    // The empty flush function replaces libpng's default, which would take the string for a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, compressed ? kZlibLevel : 0);
    png_set_filter(png, 0, compressed ? PNG_FILTER_UP : PNG_FILTER_NONE);
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng reads a row as bytes, so Pixel must stay four bytes in the order red, green, blue,
    // alpha.
    for (int row = 0; row < height_; ++row) png_write_row(png, &pixels_[row * width_].red);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace bake
