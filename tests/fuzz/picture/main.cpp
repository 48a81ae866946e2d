// Writes the picture fuzzer's seeds into the folder that it is given: a small JPEG or PNG of each kind that servers
// hand out and the tests decode. They are small, so that the fuzzer tries many inputs a second.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"

using namespace std::string_literals;

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;

/// Bands across the picture, each channel of its own: rising, falling and fixed, as the tests draw them.
int channelAt(int channel, int column, int width) {
    const int band = column * 4 / width * 64;
    const int channels[] = {band, 255 - band, 96};
    return channels[channel % 3];
}

struct JpegKind {
    const char* name;
    bool isProgressive = false;
    bool isArithmetic = false;
    unsigned restartInterval = 0;  // in blocks; none without
    J_COLOR_SPACE colours = JCS_RGB;
    J_COLOR_SPACE coded = JCS_UNKNOWN;  // as libjpeg chooses for `colours`, unless set
    bool isSubsampled = true;           // 4:2:0, or else 4:4:4
    bool hasMarkers = false;            // comments and application markers
    bool hasOrientation = false;        // EXIF's
    int width = kWidth;
    int height = kHeight;
};

constexpr JpegKind kJpegKinds[] = {
    {.name = "baseline"},
    {.name = "restart markers", .restartInterval = 3},
    {.name = "progressive", .isProgressive = true},
    {.name = "progressive with restart markers", .isProgressive = true, .restartInterval = 2},
    {.name = "arithmetic", .isArithmetic = true},
    {.name = "progressive arithmetic", .isProgressive = true, .isArithmetic = true},
    {.name = "progressive grey", .isProgressive = true, .colours = JCS_GRAYSCALE},
    {.name = "comments and markers", .hasMarkers = true},
    {.name = "EXIF orientation", .hasOrientation = true},
    {.name = "CMYK", .colours = JCS_CMYK},
    {.name = "YCCK", .colours = JCS_CMYK, .coded = JCS_YCCK},
    {.name = "progressive CMYK", .isProgressive = true, .colours = JCS_CMYK},
    {.name = "grey", .colours = JCS_GRAYSCALE},
    {.name = "4-4-4", .isSubsampled = false},
    {.name = "7 by 5", .width = 7, .height = 5},
    {.name = "1 by 1 progressive", .isProgressive = true, .width = 1, .height = 1},
};

/// CMYK is kept as Adobe's programs keep it, inverted, so that 255 is no ink; black is left alone.
std::string encodeJpeg(const JpegKind& kind) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = kind.width;
    info.image_height = kind.height;
    info.input_components = kind.colours == JCS_GRAYSCALE ? 1 : kind.colours == JCS_CMYK ? 4 : 3;
    info.in_color_space = kind.colours;
    jpeg_set_defaults(&info);
    if (kind.coded != JCS_UNKNOWN) jpeg_set_colorspace(&info, kind.coded);
    jpeg_set_quality(&info, 90, TRUE);
    if (kind.isProgressive) jpeg_simple_progression(&info);
    info.arith_code = kind.isArithmetic ? TRUE : FALSE;
    info.restart_interval = kind.restartInterval;
    for (int i = 0; !kind.isSubsampled && i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    if (kind.hasOrientation) {
        // A little-endian TIFF header and one entry: orientation (0x112), a short, 6.
        const std::string exif = "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0"s;
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()), exif.size());
    }
    for (int marker = JPEG_APP0 + 2; kind.hasMarkers && marker <= JPEG_APP0 + 15; marker += 13) {
        jpeg_write_marker(&info, marker, reinterpret_cast<const JOCTET*>("maker"), 5);
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>("x"), 1);
    }
    std::vector<JSAMPLE> row(static_cast<std::size_t>(kind.width) * info.input_components, 255);
    while (info.next_scanline < info.image_height) {
        for (int column = 0; column < kind.width; ++column) {
            for (int channel = 0; channel < std::min(info.input_components, 3); ++channel) {
                row[column * info.input_components + channel] =
                    static_cast<JSAMPLE>(channelAt(channel, column, kind.width));
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

struct PngKind {
    const char* name;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool isInterlaced = false;
    /// Gamma, chromaticities, background, resolution, time and text, which picture editors write before the data.
    bool hasAncillaryChunks = false;
    /// Data in chunks of a few bytes.
    bool hasManyDataChunks = false;
    int width = kWidth;
    int height = kHeight;
};

const PngKind kPngKinds[] = {
    {.name = "rgb with ancillary chunks", .hasAncillaryChunks = true},
    {.name = "rgba", .colourType = PNG_COLOR_TYPE_RGBA},
    {.name = "grey", .colourType = PNG_COLOR_TYPE_GRAY, .hasAncillaryChunks = true},
    {.name = "grey 1-bit", .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1},
    {.name = "grey and alpha", .colourType = PNG_COLOR_TYPE_GRAY_ALPHA},
    {.name = "rgba 16-bit", .colourType = PNG_COLOR_TYPE_RGBA, .bitDepth = 16, .hasAncillaryChunks = true},
    {.name = "grey 16-bit", .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 16},
    {.name = "palette", .colourType = PNG_COLOR_TYPE_PALETTE, .hasAncillaryChunks = true},
    {.name = "palette 2-bit", .colourType = PNG_COLOR_TYPE_PALETTE, .bitDepth = 2},
    {.name = "interlaced", .isInterlaced = true},
    {.name = "interlaced palette 7 by 5",
     .colourType = PNG_COLOR_TYPE_PALETTE,
     .isInterlaced = true,
     .width = 7,
     .height = 5},
    {.name = "many data chunks", .colourType = PNG_COLOR_TYPE_RGBA, .hasManyDataChunks = true},
    {.name = "1 by 1", .width = 1, .height = 1},
};

/// The band of a column, 0 to 3.
int bandAt(int column, int width) {
    return column * 4 / width;
}

/// A row of samples, one a byte below 8 bits (which libpng packs) and two, high first, at 16.
std::vector<png_byte> pngRow(const PngKind& kind, int row) {
    std::vector<png_byte> samples;
    const auto add = [&](int value) {
        if (kind.bitDepth == 16) samples.push_back(static_cast<png_byte>(value));
        samples.push_back(static_cast<png_byte>(value));
    };
    const int alpha = 255 - row * 128 / kind.height;
    for (int column = 0; column < kind.width; ++column) {
        const int band = bandAt(column, kind.width);
        switch (kind.colourType) {
            case PNG_COLOR_TYPE_PALETTE: samples.push_back(static_cast<png_byte>(band)); break;
            case PNG_COLOR_TYPE_GRAY:
                if (kind.bitDepth < 8) {
                    samples.push_back(static_cast<png_byte>(band * ((1 << kind.bitDepth) - 1) / 3));
                } else {
                    add(band * 64);
                }
                break;
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                add(band * 64);
                add(alpha);
                break;
            default:
                for (int channel = 0; channel < 3; ++channel) add(channelAt(channel, column, kind.width));
                if (kind.colourType == PNG_COLOR_TYPE_RGBA) add(alpha);
        }
    }
    return samples;
}

std::string encodePng(const PngKind& kind) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "cannot write the PNG seed %s\n", kind.name);
        std::exit(EXIT_FAILURE);
    }
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, kind.width, kind.height, kind.bitDepth, kind.colourType,
                 kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color colours[4];
        for (int band = 0; band < 4; ++band) {
            colours[band] = {static_cast<png_byte>(band * 64), static_cast<png_byte>(255 - band * 64), 96};
        }
        png_set_PLTE(png, info, colours, 4);
        const png_byte opacities[] = {255, 128};
        png_set_tRNS(png, info, opacities, 2, nullptr);
    }
    if (kind.hasAncillaryChunks) {
        png_set_gAMA(png, info, 0.45455);
        png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
        png_color_16 background{};
        png_set_bKGD(png, info, &background);
        png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
        png_time time{.year = 2024, .month = 5, .day = 17, .hour = 12};
        png_set_tIME(png, info, &time);
        char key[] = "Software";
        char text[] = "a picture editor";
        png_text entry{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key, .text = text};
        png_set_text(png, info, &entry, 1);
    }
    if (kind.hasManyDataChunks) png_set_compression_buffer_size(png, 64);
    png_write_info(png, info);
    if (kind.bitDepth < 8) png_set_packing(png);
    std::vector<std::vector<png_byte>> rows(kind.height);
    std::vector<png_bytep> pointers(kind.height);
    for (int row = 0; row < kind.height; ++row) {
        rows[row] = pngRow(kind, row);
        pointers[row] = rows[row].data();
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// As the tests' own pictures are written: opaque bands of grey, through the engine's encoders.
std::string savedByTheEngine(engine::PictureFormat format) {
    engine::Bitmap bitmap(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            const auto grey = static_cast<std::uint8_t>(bandAt(column, kWidth) * 64);
            bitmap.at(column, row) = {grey, grey, grey, 255};
        }
    }
    const engine::TemporaryFolder folder;
    const std::string path = folder.getPath() + "picture";
    return bitmap.save(path, format) ? engine::Files::read(path).value_or("") : "";
}

void write(const std::filesystem::path& folder, std::string name, const std::string& bytes) {
    std::ranges::replace(name, ' ', '-');
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (bytes.empty() || !file.flush()) {
        std::fprintf(stderr, "cannot write the seed %s\n", (folder / name).c_str());
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const JpegKind& kind : kJpegKinds) write(folder, "seed " + std::string(kind.name) + ".jpg", encodeJpeg(kind));
    for (const PngKind& kind : kPngKinds) write(folder, "seed " + std::string(kind.name) + ".png", encodePng(kind));
    write(folder, "seed saved by the engine.png", savedByTheEngine(engine::PictureFormat::Png));
    write(folder, "seed saved by the engine.jpg", savedByTheEngine(engine::PictureFormat::Jpeg));
    return EXIT_SUCCESS;
}
