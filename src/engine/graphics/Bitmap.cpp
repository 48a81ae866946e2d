#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <new>
#include <vector>

// After <cstdio>, which it needs.
#include <jerror.h>
#include <jpeglib.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr std::uint32_t kPngStart = 0x89504E47;
constexpr std::uint32_t kPngHeader = 0x49484452;     // "IHDR"
constexpr std::uint32_t kPngImageData = 0x49444154;  // "IDAT"
constexpr std::uint32_t kPngEnd = 0x49454E44;        // "IEND"
constexpr std::uint32_t kJpegStart = 0xFFD8;
/// Encoders write about ten scans, and in a file of the largest size each costs some milliseconds for every component
/// in it, however few bytes it holds: one of thousands would hold up every picture behind it for minutes. A scan
/// counts once for each of its components.
constexpr int kMostJpegScans = 256;
/// Where a picture is shrunk, fine detail is lost anyway, and this costs nothing that can be seen.
constexpr int kJpegQuality = 90;

/// A big-endian number; bytes beyond the end count as zero.
std::uint32_t numberAt(SDL_RWops* file, Sint64 offset, int length) {
    SDL_RWseek(file, offset, RW_SEEK_SET);
    std::uint32_t number = 0;
    while (length-- > 0) number = number << 8 | SDL_ReadU8(file);
    return number;
}

struct Extent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The size that a file claims, read before any memory is spent on it. Empty unless it is a PNG or a JPEG.
std::optional<Extent> claimedExtent(SDL_RWops* file) {
    if (numberAt(file, 0, 4) == kPngStart && numberAt(file, 12, 4) == kPngHeader) {
        return Extent{numberAt(file, 16, 4), numberAt(file, 20, 4)};
    }
    if (numberAt(file, 0, 2) != kJpegStart) return std::nullopt;
    for (Sint64 segment = 2; numberAt(file, segment, 1) == 0xFF; segment += 2 + numberAt(file, segment + 2, 2)) {
        // Any number of fill bytes may stand before a marker.
        while (numberAt(file, segment + 1, 1) == 0xFF) ++segment;
        const std::uint32_t marker = numberAt(file, segment + 1, 1);
        const bool hasLength = marker >= 0xDA || (marker >= 0xC0 && marker < 0xD0);
        if (!hasLength) break;
        const bool startsFrame = marker < 0xD0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return Extent{numberAt(file, segment + 7, 2), numberAt(file, segment + 5, 2)};
    }
    return std::nullopt;
}

/// Fed a file that ends inside a chunk, libpng may read that chunk again and again for good, or go on reading for as
/// long as its length claims, so such a file is told here: every chunk up to the end marker must be whole, and the
/// image data there. Where a file ends between chunks, libpng tells whether its image is whole.
bool hasWholeChunks(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    bool hasImageData = false;
    for (Sint64 chunk = 8; chunk < size;) {
        const Sint64 end = chunk + 12 + Sint64{numberAt(file, chunk, 4)};
        if (end > size) return false;
        const std::uint32_t type = numberAt(file, chunk + 4, 4);
        if (type == kPngEnd) break;
        hasImageData = hasImageData || type == kPngImageData;
        chunk = end;
    }
    return hasImageData;
}

using File = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

/// SDL shares one description of a pixel format among all the surfaces of that format, and frees it with the last of
/// them. Pictures are decoded and shrunk on other threads too, so the formats that they pass through are held for
/// good: none is then freed on one thread while another reads it.
void holdSharedFormats() {
    static const bool isHeld = [] {
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) SDL_AllocFormat(format);
        return true;
    }();
    (void)isHeld;
}

SdlHandle<SDL_Surface> newSurface(int width, int height) {
    holdSharedFormats();
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

File fromBytes(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {nullptr, SDL_RWclose};
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// libjpeg's way out of an error is a jump, as its C allows no other.
struct JpegErrors {
    jpeg_error_mgr manager;  // first, for libjpeg knows only it
    std::jmp_buf escape;
    /// Where the decoding was ended here, not by libjpeg.
    const char* refusal = nullptr;
};

void refuseJpeg(j_common_ptr info, const char* reason) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->refusal = reason;
    std::longjmp(errors->escape, 1);
}

/// libjpeg takes data that ends before the image does for a mere warning, and makes up the rest as grey. Here that is
/// damage, as a PNG cut short is, and ends the decoding at once. In arithmetic coding, data that stops early within a
/// scan is allowed, and so only a file that ends too soon is told.
void refuseWhatIsCutShort(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) info->err->error_exit(info);
}

struct JpegProgress {
    jpeg_progress_mgr manager;  // first, for libjpeg knows only it
    int lastScan = 0;
    int scans = 0;
};

/// Called as the scans of a file of several are read, which is all done before the first row is handed out, and at
/// every row of a file of one.
void refuseTooManyScans(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* progress = reinterpret_cast<JpegProgress*>(common->progress);
    if (info->input_scan_number != progress->lastScan) {
        progress->scans += std::max(info->comps_in_scan, 1) * (info->input_scan_number - progress->lastScan);
        progress->lastScan = info->input_scan_number;
    }
    if (progress->scans > kMostJpegScans) refuseJpeg(common, "it has more scans than encoders write");
}

/// One row of CMYK as RGB, the way common decoders take it: Adobe's programs, whose marker a file carries, keep the
/// values inverted, so that 255 is no ink; without it, 255 is full ink. A colour is what is left of white by its own
/// ink and the black.
void cmykToRgb(const JSAMPLE* cmyk, JSAMPLE* rgb, JDIMENSION width, bool isInverted) {
    for (JDIMENSION column = 0; column < width; ++column, cmyk += 4, rgb += 3) {
        const auto left = [isInverted](JSAMPLE value) { return isInverted ? unsigned{value} : 255u - value; };
        const unsigned black = left(cmyk[3]);
        for (int channel = 0; channel < 3; ++channel) {
            rgb[channel] = static_cast<JSAMPLE>((left(cmyk[channel]) * black + 127) / 255);
        }
    }
}

/// Into a surface of RGB, which is opaque. Null, with the reason left as SDL's error, if that fails.
SDL_Surface* decodeJpeg(std::string_view bytes) {
    JpegErrors errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->escape, 1);
    };
    errors.manager.emit_message = refuseWhatIsCutShort;
    JpegProgress progress{};
    progress.manager.progress_monitor = refuseTooManyScans;
    // Only what is trivially destroyed lives here, as the jump skips destructors.
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(errors.escape) != 0) {
        if (errors.refusal) {
            SDL_SetError("%s", errors.refusal);
        } else if (errors.manager.msg_code == JERR_OUT_OF_MEMORY) {
            SDL_OutOfMemory();
        } else {
            char message[JMSG_LENGTH_MAX];
            errors.manager.format_message(reinterpret_cast<j_common_ptr>(&info), message);
            SDL_SetError("%s", message);
        }
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress.manager;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // libjpeg turns YCCK into CMYK, but no further.
    const bool isCmyk = info.num_components == 4;
    info.out_color_space = isCmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                             static_cast<int>(info.output_height), 0, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    // Freed with the decoder, on either way out.
    const JSAMPARRAY cmyk =
        isCmyk ? info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
               : nullptr;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPLE*>(surface->pixels) + std::size_t{info.output_scanline} * surface->pitch;
        jpeg_read_scanlines(&info, cmyk ? cmyk : &row, 1);
        if (cmyk) cmykToRgb(cmyk[0], row, info.output_width, info.saw_Adobe_marker);
    }
    // Which reads on to the end marker.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

/// Null, with the reason left as SDL's error, if that fails.
SdlHandle<SDL_Surface> decode(std::string_view bytes) {
    SDL_ClearError();
    const File file = fromBytes(bytes);
    if (!file) return nullptr;
    holdSharedFormats();
    const auto extent = claimedExtent(file.get());
    if (!extent || std::max(extent->width, extent->height) > Bitmap::kMaxSide) {
        SDL_SetError("%s", extent ? "it is too large" : "it is neither PNG nor JPEG");
        return nullptr;
    }

    // Only as the format whose size was checked: left to guess, SDL_image might take the same bytes for another.
    SdlHandle<SDL_Surface> surface;
    if (numberAt(file.get(), 0, 4) == kPngStart) {
        if (!hasWholeChunks(file.get())) {
            SDL_SetError("its data ends inside a chunk");
            return nullptr;
        }
        SDL_RWseek(file.get(), 0, RW_SEEK_SET);
        surface.reset(IMG_LoadPNG_RW(file.get()));
    } else {
        surface.reset(decodeJpeg(bytes));
    }
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

/// Null if the bytes are no picture; throws `std::bad_alloc` where a decoder was short of memory for them, which SDL
/// tells only in words.
SdlHandle<SDL_Surface> decodeOrThrow(std::string_view bytes) {
    auto surface = decode(bytes);
    if (!surface && std::string_view(SDL_GetError()) == "Out of memory") throw std::bad_alloc();
    return surface;
}

/// What an encoder wrote in memory.
struct Encoded {
    std::string bytes;
    /// The encoders go on past a short write, so it is told here.
    bool isShortOfMemory = false;
};

Encoded& written(SDL_RWops* sink) {
    return *static_cast<Encoded*>(sink->hidden.unknown.data1);
}

/// Appends what is written to `target`.
File toBytes(Encoded& target) {
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {nullptr, SDL_RWclose};
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &target;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // The encoders ask where they are, and never go back.
    sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(written(self).bytes.size());
        return (whence == RW_SEEK_SET ? offset : offset + end) == end ? end : -1;
    };
    sink->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    // Called from the encoders' C, through which no exception may pass.
    sink->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) -> std::size_t {
        Encoded& encoded = written(self);
        if (encoded.isShortOfMemory) return 0;
        try {
            encoded.bytes.append(static_cast<const char*>(data), size * count);
            return count;
        } catch (const std::bad_alloc&) {
            encoded.isShortOfMemory = true;
            return 0;
        }
    };
    sink->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return {sink, SDL_RWclose};
}

bool encode(SDL_Surface* surface, PictureFormat format, const File& file) {
    if (!file) return false;
    const int result = format == PictureFormat::Png ? IMG_SavePNG_RW(surface, file.get(), 0)
                                                    : IMG_SaveJPG_RW(surface, file.get(), 0, kJpegQuality);
    return result == 0;
}

Pixel* rowOf(const SDL_Surface& surface, int row) {
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) + row * surface.pitch);
}

/// Each pixel is the mean of the block of the source that it covers. Colours count by their opacity, so that what
/// is transparent does not darken the edges of what is not.
SdlHandle<SDL_Surface> shrink(const SDL_Surface& source, int width, int height) {
    SdlHandle<SDL_Surface> target = newSurface(width, height);
    if (!target) return nullptr;
    struct Sum {
        std::uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
    };
    std::vector<Sum> sums(width);
    std::vector<int> columns(source.w);
    for (int x = 0; x < source.w; ++x) columns[x] = static_cast<int>(std::int64_t{x} * width / source.w);

    for (int y = 0; y < source.h; ++y) {
        const Pixel* pixels = rowOf(source, y);
        for (int x = 0; x < source.w; ++x) {
            Sum& sum = sums[columns[x]];
            const Pixel pixel = pixels[x];
            sum.r += pixel.r * pixel.a;
            sum.g += pixel.g * pixel.a;
            sum.b += pixel.b * pixel.a;
            sum.a += pixel.a;
            ++sum.count;
        }
        const int row = static_cast<int>(std::int64_t{y} * height / source.h);
        if (y + 1 < source.h && std::int64_t{y + 1} * height / source.h == row) continue;

        Pixel* shrunk = rowOf(*target, row);
        for (int column = 0; column < width; ++column) {
            const Sum& sum = sums[column];
            const auto mean = [](std::uint64_t total, std::uint64_t count) {
                return static_cast<std::uint8_t>(count == 0 ? 0 : (total + count / 2) / count);
            };
            shrunk[column] = {mean(sum.r, sum.a), mean(sum.g, sum.a), mean(sum.b, sum.a), mean(sum.a, sum.count)};
        }
        std::ranges::fill(sums, Sum{});
    }
    return target;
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

Bitmap::Bitmap(int width, int height) : Bitmap(newSurface(width, height)) {}

Bitmap::Bitmap(SdlHandle<SDL_Surface> surface) : surface_(std::move(surface)) {
    if (!surface_) throw std::bad_alloc();
    width_ = surface_->w;
    height_ = surface_->h;
    pixels_ = {static_cast<Pixel*>(surface_->pixels), static_cast<std::size_t>(width_) * height_};
}

std::optional<Bitmap> Bitmap::load(std::string_view path) {
    std::size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> bytes(SDL_LoadFile(Files::fullPath(path).c_str(), &size), SDL_free);
    auto surface = bytes ? decode({static_cast<const char*>(bytes.get()), size}) : nullptr;
    if (!surface) {
        logError("cannot load the picture {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    Bitmap bitmap(std::move(surface));
    premultiply(bitmap.pixels_);
    return bitmap;
}

bool Bitmap::isPicture(std::string_view bytes) {
    return decodeOrThrow(bytes) != nullptr;
}

std::optional<Size> Bitmap::claimedSize(std::string_view bytes) {
    const File file = fromBytes(bytes);
    const auto extent = file ? claimedExtent(file.get()) : std::nullopt;
    if (!extent) return std::nullopt;
    return Size{static_cast<float>(extent->width), static_cast<float>(extent->height)};
}

std::optional<std::string> Bitmap::fitInto(std::string_view bytes, int width, int height) {
    const auto surface = decodeOrThrow(bytes);
    if (!surface) return std::nullopt;
    const double scale =
        std::min({1.0, static_cast<double>(width) / surface->w, static_cast<double>(height) / surface->h});
    if (scale == 1) return std::string(bytes);

    const auto side = [scale](int length, int most) {
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, most);
    };
    const auto format = bytes.starts_with("\x89PNG") ? PictureFormat::Png : PictureFormat::Jpeg;
    const auto shrunk = shrink(*surface, side(surface->w, width), side(surface->h, height));
    Encoded encoded;
    // Making a surface of a size known to be sound, or coding into memory, fails only for want of memory.
    if (!shrunk || !encode(shrunk.get(), format, toBytes(encoded)) || encoded.isShortOfMemory) throw std::bad_alloc();
    return std::move(encoded.bytes);
}

bool Bitmap::save(const std::string& fullPath, PictureFormat format) const {
    if (encode(surface_.get(), format, File(SDL_RWFromFile(fullPath.c_str(), "wb"), SDL_RWclose))) return true;
    logError("cannot write the picture {}: {}", fullPath, SDL_GetError());
    return false;
}

}  // namespace engine
