#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/SdlHandle.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr std::string_view kPngStart = "\x89PNG";

/// A big-endian number; bytes beyond the end count as zero.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    return number;
}

/// The longer side that a file claims, read before any memory is spent on it. Empty unless it is a PNG or a JPEG.
std::optional<std::uint32_t> claimedSide(std::string_view bytes) {
    if (bytes.starts_with(kPngStart) && numberAt(bytes, 12, 4) == numberAt("IHDR", 0, 4)) {
        return std::max(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4));
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    for (std::size_t segment = 2; numberAt(bytes, segment, 1) == 0xFF; segment += 2 + numberAt(bytes, segment + 2, 2)) {
        const std::uint32_t marker = numberAt(bytes, segment + 1, 1);
        const bool hasLength = marker >= 0xDA ? marker != 0xFF : marker >= 0xC0 && marker < 0xD0;
        if (!hasLength) break;
        const bool startsFrame = marker < 0xD0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(numberAt(bytes, segment + 5, 2), numberAt(bytes, segment + 7, 2));
    }
    return std::nullopt;
}

std::nullopt_t cannotLoad(std::string_view path, std::string_view reason) {
    logError("cannot load the picture {}: {}", path, reason);
    return std::nullopt;
}

/// Straight into the bitmap: touching fresh memory is much of a scene's loading time, and a surface would double it.
std::optional<Bitmap> decodePng(std::string_view path, std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return cannotLoad(path, png.message);

    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return cannotLoad(path, png.message);
    return bitmap;
}

/// Only as the format whose size was checked: left to guess, SDL_image might take the same bytes for another.
std::optional<Bitmap> decodeJpeg(std::string_view path, std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return cannotLoad(path, SDL_GetError());
    SdlHandle<SDL_Surface> surface(IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return cannotLoad(path, SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * int{sizeof(Pixel)});
    return bitmap;
}

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](unsigned channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        // Most of a sheet is empty.
        pixel = pixel.a == 0 ? Pixel{} : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::load(std::string_view path) {
    const auto bytes = Files::read(path);
    if (!bytes) return std::nullopt;

    const auto side = claimedSide(*bytes);
    if (!side) return cannotLoad(path, "it is neither PNG nor JPEG");
    if (*side > kMaxSide) return cannotLoad(path, "it is too large");

    auto bitmap = bytes->starts_with(kPngStart) ? decodePng(path, *bytes) : decodeJpeg(path, *bytes);
    if (bitmap) premultiply(*bitmap);
    return bitmap;
}

bool Bitmap::save(const std::string& fullPath) const {
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.data()), width, height, 32, width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), fullPath.c_str()) == 0) return true;
    logError("cannot write the picture {}: {}", fullPath, SDL_GetError());
    return false;
}

}  // namespace engine
