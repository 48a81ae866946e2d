#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <new>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr std::uint32_t kPngStart = 0x89504E47;
constexpr std::uint32_t kPngHeader = 0x49484452;  // "IHDR"
constexpr std::uint32_t kJpegStart = 0xFFD8;

/// A big-endian number; bytes beyond the end count as zero.
std::uint32_t numberAt(SDL_RWops* file, Sint64 offset, int length) {
    SDL_RWseek(file, offset, RW_SEEK_SET);
    std::uint32_t number = 0;
    while (length-- > 0) number = number << 8 | SDL_ReadU8(file);
    return number;
}

/// The longer side that a file claims, read before any memory is spent on it. Empty unless it is a PNG or a JPEG.
std::optional<std::uint32_t> claimedSide(SDL_RWops* file) {
    if (numberAt(file, 0, 4) == kPngStart && numberAt(file, 12, 4) == kPngHeader) {
        return std::max(numberAt(file, 16, 4), numberAt(file, 20, 4));
    }
    if (numberAt(file, 0, 2) != kJpegStart) return std::nullopt;
    for (Sint64 segment = 2; numberAt(file, segment, 1) == 0xFF; segment += 2 + numberAt(file, segment + 2, 2)) {
        const std::uint32_t marker = numberAt(file, segment + 1, 1);
        const bool hasLength = marker >= 0xDA ? marker != 0xFF : marker >= 0xC0 && marker < 0xD0;
        if (!hasLength) break;
        const bool startsFrame = marker < 0xD0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(numberAt(file, segment + 5, 2), numberAt(file, segment + 7, 2));
    }
    return std::nullopt;
}

using File = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

/// Null, with the reason left as SDL's error, if that fails.
SdlHandle<SDL_Surface> decode(const File& file) {
    if (!file) return nullptr;
    const auto side = claimedSide(file.get());
    if (!side || *side > Bitmap::kMaxSide) {
        SDL_SetError("%s", side ? "it is too large" : "it is neither PNG nor JPEG");
        return nullptr;
    }

    // Only as the format whose size was checked: left to guess, SDL_image might take the same bytes for another.
    const auto decoder = numberAt(file.get(), 0, 4) == kPngStart ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    SDL_RWseek(file.get(), 0, RW_SEEK_SET);
    SdlHandle<SDL_Surface> surface(decoder(file.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](unsigned channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        // Most of a sheet is empty.
        pixel = pixel.a == 0 ? Pixel{} : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : Bitmap(SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))) {}

Bitmap::Bitmap(SdlHandle<SDL_Surface> surface) : surface_(std::move(surface)) {
    if (!surface_) throw std::bad_alloc();
    width_ = surface_->w;
    height_ = surface_->h;
    pixels_ = {static_cast<Pixel*>(surface_->pixels), static_cast<std::size_t>(width_) * height_};
}

std::optional<Bitmap> Bitmap::load(std::string_view path) {
    auto surface = decode(File(SDL_RWFromFile(Files::fullPath(path).c_str(), "rb"), SDL_RWclose));
    if (!surface) {
        logError("cannot load the picture {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    Bitmap bitmap(std::move(surface));
    premultiply(bitmap.pixels_);
    return bitmap;
}

bool Bitmap::isPicture(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    return decode(File(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose)) != nullptr;
}

bool Bitmap::save(const std::string& fullPath) const {
    if (IMG_SavePNG(surface_.get(), fullPath.c_str()) == 0) return true;
    logError("cannot write the picture {}: {}", fullPath, SDL_GetError());
    return false;
}

}  // namespace engine
