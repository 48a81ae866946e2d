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

#include "engine/graphics/Bitmap.h"
#include "support/Pictures.h"

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;

/// A JPEG of each coding that the tests decode, at a size of its own.
struct JpegKind {
    JpegCoding coding;
    int width = kWidth;
    int height = kHeight;
};

// Each name becomes a file name, so it must be unique or a later seed overwrites an earlier one.
// The sides 7 by 5 and 1 by 1 fill no whole 8 by 8 block, which makes the decoder crop.
constexpr JpegKind kJpegKinds[] = {
    {{.name = "baseline"}},
    {{.name = "restart markers", .restartInterval = 3}},
    {{.name = "progressive", .isProgressive = true}},
    {{.name = "progressive with restart markers", .isProgressive = true, .restartInterval = 2}},
    {{.name = "arithmetic", .isArithmetic = true}},
    {{.name = "progressive arithmetic", .isProgressive = true, .isArithmetic = true}},
    {{.name = "progressive grey", .isProgressive = true, .colours = JCS_GRAYSCALE}},
    {{.name = "comments and markers", .comments = 2}},
    {{.name = "EXIF orientation", .hasOrientation = true}},
    {{.name = "CMYK", .colours = JCS_CMYK}},
    {{.name = "YCCK", .colours = JCS_CMYK, .isYcck = true}},
    {{.name = "progressive CMYK", .isProgressive = true, .colours = JCS_CMYK}},
    {{.name = "grey", .colours = JCS_GRAYSCALE}},
    {{.name = "4-4-4", .isSubsampled = false}},
    {{.name = "7 by 5"}, 7, 5},
    {{.name = "1 by 1 progressive", .isProgressive = true}, 1, 1},
};

// The defaults give an 8-bit RGB picture without interlacing, and each kind states only where it
// differs. Colour type and bit depth must be a pair that PNG allows, or libpng raises an error and
// the program ends.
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

// At 7 by 5 the first Adam7 pass holds a single pixel, so the passes are as uneven as small
// pictures make them.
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

/// A row of samples, one a byte below 8 bits (which libpng packs) and two, high first, at 16.
std::vector<png_byte> pngRow(const PngKind& kind, int row) {
    std::vector<png_byte> samples;
    // At 16 bits the byte is written twice, which multiplies it by 257 and keeps the full range:
    // 255 becomes 65535, and 64 becomes 16448.
    const auto add = [&](int value) {
        if (kind.bitDepth == 16) samples.push_back(static_cast<png_byte>(value));
        samples.push_back(static_cast<png_byte>(value));
    };
    // Falls from 255 in the top row to 131 in the last of 32 (255 - 31 * 128 / 32), and stays at
    // 128 or more at any height.
    const int alpha = 255 - row * 128 / kind.height;
    for (int column = 0; column < kind.width; ++column) {
        const int band = bandAt(column, kind.width);
        switch (kind.colourType) {
            // The sample is the band's number itself, an index into the four palette entries that
            // encodePng sets.
            case PNG_COLOR_TYPE_PALETTE: samples.push_back(static_cast<png_byte>(band)); break;
            case PNG_COLOR_TYPE_GRAY:
                if (kind.bitDepth < 8) {
                    // Spreads bands 0 to 3 over what the depth can hold: 0, 0, 0, 1 at one bit and
                    // 0, 1, 2, 3 at two. A larger value would not fit once packed.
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
                for (int channel = 0; channel < 3; ++channel) add(bandChannel(channel, column, kind.width));
                if (kind.colourType == PNG_COLOR_TYPE_RGBA) add(alpha);
        }
    }
    return samples;
}

// Encodes into a string by way of libpng's write callback. What describes the picture has to be
// set before png_write_info, and the packing before the first row.
std::string encodePng(const PngKind& kind) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A null png gives a null info, and the checks before setjmp keep it from touching either. Any
    // later libpng error jumps back here, past the destructors of the vectors below, so the branch
    // only reports and ends the process.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "cannot write the PNG seed %s\n", kind.name);
        std::exit(EXIT_FAILURE);
    }
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    // The flush callback does nothing but must be given: libpng's default one would treat the
    // string's address as a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, kind.width, kind.height, kind.bitDepth, kind.colourType,
                 kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color colours[4];
        for (int band = 0; band < 4; ++band) {
            // Band 1, for example, is {64, 191, 96}. Four entries are also the most that the 2-bit
            // palette can index.
            colours[band] = {static_cast<png_byte>(band * 64), static_cast<png_byte>(255 - band * 64), 96};
        }
        png_set_PLTE(png, info, colours, 4);
        // Shorter than the palette on purpose of the format: entries without an opacity are
        // opaque, so only the second is half transparent.
        const png_byte opacities[] = {255, 128};
        png_set_tRNS(png, info, opacities, 2, nullptr);
    }
    if (kind.hasAncillaryChunks) {
        png_set_gAMA(png, info, 0.45455);
        png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
        // All zero is valid for each colour type: black, or the palette's first entry.
        png_color_16 background{};
        png_set_bKGD(png, info, &background);
        png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
        // A fixed time, so that the seed's bytes are the same at each run.
        png_time time{.year = 2024, .month = 5, .day = 17, .hour = 12};
        png_set_tIME(png, info, &time);
        // png_text takes pointers to writable characters, which a string literal cannot give.
        char key[] = "Software";
        char text[] = "a picture editor";
        png_text entry{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key, .text = text};
        png_set_text(png, info, &entry, 1);
    }
    // libpng writes out a data chunk whenever this buffer fills, so none carries more than 64
    // bytes.
    if (kind.hasManyDataChunks) png_set_compression_buffer_size(png, 64);
    png_write_info(png, info);
    // pngRow gives a byte for each sample, and libpng then packs eight of them into a byte at one
    // bit, or four at two.
    if (kind.bitDepth < 8) png_set_packing(png);
    // png_write_image takes the whole picture at once, since interlacing goes over the rows
    // several times. The rows must therefore stay in memory, unmoved, until it returns.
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

// Turns "seed grey 1-bit.png" into "seed-grey-1-bit.png" and replaces a file already there. An
// empty encoding counts as a failure too.
void write(const std::filesystem::path& folder, std::string name, const std::string& bytes) {
    std::ranges::replace(name, ' ', '-');
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    file << bytes;
    // The stream buffers what it is given, so a full disk may show only at the flush.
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
    // Succeeds as well where the folder exists, and other files in it are left alone.
    std::filesystem::create_directories(folder);
    for (const auto& [coding, width, height] : kJpegKinds) {
        write(folder, "seed " + std::string(coding.name) + ".jpg", encodeJpeg(coding, width, height));
    }
    for (const PngKind& kind : kPngKinds) write(folder, "seed " + std::string(kind.name) + ".png", encodePng(kind));
    // As the tests' own pictures are written: opaque bands of grey, through the engine's encoders.
    write(folder, "seed saved by the engine.png", makePicture(kWidth, kHeight, engine::PictureFormat::Png));
    write(folder, "seed saved by the engine.jpg", makePicture(kWidth, kHeight, engine::PictureFormat::Jpeg));
    return EXIT_SUCCESS;
}
