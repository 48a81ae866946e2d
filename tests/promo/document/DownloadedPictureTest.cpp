// A server can send any bytes as a picture.
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

using engine::Bitmap;
using engine::PictureFormat;
using namespace std::string_literals;

namespace {

using DownloadedPictureTest = EngineTest;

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
};

constexpr JpegCoding kJpegCodings[] = {
    {.name = "baseline"},
    {.name = "restart markers", .restartInterval = 3},
    {.name = "progressive", .isProgressive = true},
    {.name = "progressive with restart markers", .isProgressive = true, .restartInterval = 2},
    {.name = "arithmetic", .isArithmetic = true},
    {.name = "progressive arithmetic", .isProgressive = true, .isArithmetic = true},
    {.name = "thousands of comments", .comments = 3000},
    {.name = "EXIF orientation", .hasOrientation = true},
    {.name = "CMYK", .colours = JCS_CMYK},
    {.name = "grey", .colours = JCS_GRAYSCALE},
    {.name = "4:4:4", .isSubsampled = false},
};

/// Bands across it, as `makePicture` draws, but each channel of its own: rising, falling and fixed. CMYK is kept as
/// Adobe's programs keep it, inverted, so that 255 is no ink; black is left alone.
std::string encodeJpeg(const JpegCoding& coding, int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = coding.colours == JCS_GRAYSCALE ? 1 : coding.colours == JCS_CMYK ? 4 : 3;
    info.in_color_space = coding.colours;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (coding.isProgressive) jpeg_simple_progression(&info);
    info.arith_code = coding.isArithmetic ? TRUE : FALSE;
    info.restart_interval = coding.restartInterval;
    for (int i = 0; !coding.isSubsampled && i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    if (coding.hasOrientation) {
        // A little-endian TIFF header and one entry: orientation (0x112), a short, 6.
        const std::string exif = "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0"s;
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()), exif.size());
    }
    for (int marker = JPEG_APP0 + 2; coding.comments > 0 && marker <= JPEG_APP0 + 15; ++marker) {
        jpeg_write_marker(&info, marker, reinterpret_cast<const JOCTET*>("maker"), 5);
    }
    for (int i = 0; i < coding.comments; ++i) {
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>("x"), 1);
    }
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * info.input_components, 255);
    while (info.next_scanline < info.image_height) {
        for (int column = 0; column < width; ++column) {
            const int band = column * 4 / width * 64;
            const int channels[] = {band, 255 - band, 96};
            for (int channel = 0; channel < std::min(info.input_components, 3); ++channel) {
                row[column * info.input_components + channel] = static_cast<JSAMPLE>(channels[channel]);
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

/// Where the marker at `at` is followed by a length, the end of its segment; else just past the marker.
std::size_t segmentEnd(const std::string& jpeg, std::size_t at) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker == 0xD8 || marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7)) return at + 2;
    return at + 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
}

/// With `count` fill bytes before every marker after the first, restart markers and the end marker too.
std::string withFillBytes(const std::string& jpeg, int count) {
    std::string filled = jpeg.substr(0, 2);
    for (std::size_t at = 2; at + 1 < jpeg.size();) {
        filled.append(count, '\xFF');
        std::size_t end = segmentEnd(jpeg, at);
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == 0xDA || (marker >= 0xD0 && marker <= 0xD7)) {
            // Coded data, which ends at the next marker: 0xFF followed by neither a stuffed 0 nor more filling.
            while (end + 1 < jpeg.size() &&
                   !(jpeg[end] == '\xFF' && jpeg[end + 1] != '\0' && jpeg[end + 1] != '\xFF')) {
                ++end;
            }
        }
        if (marker == 0xD9) end = jpeg.size();
        filled += jpeg.substr(at, end - at);
        at = end;
    }
    return filled;
}

/// The whole, valid JPEGs that are kept: each coding, and some orders and fillings of their markers.
std::vector<std::pair<std::string, std::string>> wholeJpegs() {
    std::vector<std::pair<std::string, std::string>> jpegs;
    for (const JpegCoding& coding : kJpegCodings) jpegs.emplace_back(coding.name, encodeJpeg(coding, 400, 300));
    const std::string plain = jpegs[0].second;
    const std::string restarting = jpegs[1].second;
    for (const int count : {1, 3}) {
        jpegs.emplace_back(fmt::format("{} fill bytes before every marker", count), withFillBytes(plain, count));
    }
    jpegs.emplace_back("restart markers with fill bytes", withFillBytes(restarting, 2));
    // Where libjpeg writes it, it comes after the frame; the standard allows it before.
    const auto restartInterval = restarting.find("\xFF\xDD"s);
    std::string early = restarting;
    early.erase(restartInterval, 6);
    early.insert(2, restarting.substr(restartInterval, 6));
    jpegs.emplace_back("restart interval before the frame", early);
    return jpegs;
}

TEST_F(DownloadedPictureTest, APictureIsShrunkIntoItsBoundInItsOwnFormatAndOneThatFitsIsKeptAsItCame) {
    const struct {
        int width;
        int height;
        PictureFormat format;
        int boundWidth;
        int boundHeight;
        engine::Size kept;
    } cases[] = {
        {40, 30, PictureFormat::Png, 120, 120, {40, 30}},
        {120, 120, PictureFormat::Jpeg, 120, 120, {120, 120}},
        {400, 300, PictureFormat::Jpeg, 120, 120, {120, 90}},
        {2000, 3000, PictureFormat::Png, 120, 120, {80, 120}},
        {4000, 3000, PictureFormat::Jpeg, 4096, 1068, {1424, 1068}},
        {3, 1000, PictureFormat::Png, 120, 120, {1, 120}},
    };
    for (const auto& [width, height, format, boundWidth, boundHeight, kept] : cases) {
        const std::string bytes = makePicture(width, height, format);
        const auto fitted = Bitmap::fitInto(bytes, boundWidth, boundHeight);
        ASSERT_TRUE(fitted) << width << " by " << height;
        EXPECT_EQ(Bitmap::claimedSize(*fitted), kept) << width << " by " << height;
        const bool fits = kept.width == static_cast<float>(width) && kept.height == static_cast<float>(height);
        EXPECT_EQ(*fitted == bytes, fits) << width << " by " << height;
        EXPECT_EQ(fitted->starts_with("\x89PNG"), format == PictureFormat::Png) << width << " by " << height;

        ASSERT_TRUE(engine::Files::writeAtomically(folder.getPath() + "kept", *fitted));
        const auto loaded = Bitmap::load(folder.getPath() + "kept");
        ASSERT_TRUE(loaded);
        const int middle = loaded->getHeight() / 2;
        for (int band = 0; band < 4 && kept.width >= 4; ++band) {
            const int column = static_cast<int>((band + 0.5f) * kept.width / 4);
            EXPECT_NEAR(loaded->at(column, middle).g, band * 64, 3) << width << " by " << height;
        }
    }
    EXPECT_EQ(Bitmap::fitInto("<html>Sign in to this network</html>", 120, 120), std::nullopt);
    EXPECT_EQ(Bitmap::fitInto("", 120, 120), std::nullopt);
}

TEST_F(DownloadedPictureTest, EveryWholeJpegIsAPictureOfItsOwnSizeDecodedAsBefore) {
    const std::string path = folder.getPath() + "whole.jpg";
    for (const auto& [name, jpeg] : wholeJpegs()) {
        EXPECT_EQ(Bitmap::claimedSize(jpeg), (engine::Size{400, 300})) << name;
        EXPECT_TRUE(Bitmap::isPicture(jpeg)) << name;
        EXPECT_TRUE(Bitmap::fitInto(jpeg, 400, 300) == jpeg) << name;
        EXPECT_EQ(Bitmap::claimedSize(Bitmap::fitInto(jpeg, 120, 120).value_or("")), (engine::Size{120, 90})) << name;

        // Pixel for pixel as SDL_image decoded it, which was the loader before; every one of these is opaque.
        ASSERT_TRUE(engine::Files::writeAtomically(path, jpeg));
        const auto loaded = Bitmap::load(path);
        ASSERT_TRUE(loaded) << name;
        const engine::SdlHandle<SDL_Surface> decoded(IMG_Load(path.c_str()));
        const engine::SdlHandle<SDL_Surface> before(
            decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
        ASSERT_TRUE(before) << name;
        int differing = 0;
        for (int row = 0; row < before->h; ++row) {
            const auto* pixels = static_cast<const engine::Pixel*>(before->pixels) + row * before->pitch / 4;
            for (int column = 0; column < before->w; ++column) differing += loaded->at(column, row) != pixels[column];
        }
        EXPECT_EQ(differing, 0) << name;
    }
}

TEST_F(DownloadedPictureTest, AJpegWhoseDataEndsBeforeItsPictureIsNoPicture) {
    const std::string path = folder.getPath() + "cut.jpg";
    for (const JpegCoding& coding : kJpegCodings) {
        const std::string whole = encodeJpeg(coding, 400, 300);
        const auto scan = whole.find("\xFF\xDA"s);
        ASSERT_NE(scan, std::string::npos) << coding.name;
        std::vector<std::pair<std::string, std::string>> cuts = {
            {"the first half", whole.substr(0, whole.size() / 2)},
            {"20 bytes after the scan header", whole.substr(0, segmentEnd(whole, scan) + 20)},
            // Every row is there; the end marker is not, and the decoder looks for it.
            {"without the end marker", whole.substr(0, whole.size() - 2)},
        };
        // In arithmetic coding, a scan may end early, and the decoder then reads zeros on to the end of the picture.
        if (!coding.isArithmetic) {
            std::string tall = whole;
            const auto frame = tall.find(coding.isProgressive ? "\xFF\xC2"s : "\xFF\xC0"s);
            ASSERT_NE(frame, std::string::npos) << coding.name;
            tall.replace(frame + 5, 4, "\x10\x00\x10\x00"s);
            cuts.emplace_back("a frame of 4096 by 4096", tall);
        }
        for (const auto& [cut, jpeg] : cuts) {
            EXPECT_FALSE(Bitmap::isPicture(jpeg)) << coding.name << ", " << cut;
            EXPECT_FALSE(Bitmap::fitInto(jpeg, 120, 120).has_value()) << coding.name << ", " << cut;
            ASSERT_TRUE(engine::Files::writeAtomically(path, jpeg));
            EXPECT_FALSE(Bitmap::load(path)) << coding.name << ", " << cut;
            EXPECT_TRUE(tookErrorAbout(path)) << coding.name << ", " << cut;
        }
    }
}

TEST_F(DownloadedPictureTest, WhatIsTransparentDoesNotDarkenWhatIsShrunkBesideIt) {
    Bitmap bitmap(4, 2);
    for (int row = 0; row < 2; ++row) {
        bitmap.at(0, row) = {255, 0, 0, 255};  // the rest is transparent
        bitmap.at(2, row) = bitmap.at(3, row) = {0, 0, 255, 255};
    }
    const std::string path = folder.getPath() + "edge.png";
    ASSERT_TRUE(bitmap.save(path));
    const auto fitted = Bitmap::fitInto(engine::Files::read(path).value_or(""), 2, 2);
    ASSERT_TRUE(fitted && engine::Files::writeAtomically(path, *fitted));

    const auto shrunk = Bitmap::load(path);
    ASSERT_TRUE(shrunk);
    ASSERT_EQ(shrunk->getWidth(), 2);
    ASSERT_EQ(shrunk->getHeight(), 1);
    EXPECT_EQ(shrunk->at(0, 0), (engine::Pixel{128, 0, 0, 128}));
    EXPECT_EQ(shrunk->at(1, 0), (engine::Pixel{0, 0, 255, 255}));
}

TEST_F(DownloadedPictureTest, NoneBeyondTheBoundIsDecodedHoweverItIsDisguised) {
    const std::string path = folder.getPath() + "ad.png";
    ASSERT_TRUE(Bitmap(Bitmap::kMaxSide, 1).save(path));
    EXPECT_TRUE(Bitmap::load(path));

    ASSERT_TRUE(Bitmap(1, Bitmap::kMaxSide + 1).save(path));
    EXPECT_FALSE(Bitmap::load(path));
    EXPECT_TRUE(tookErrorAbout("too large"));

    // It starts like a JPEG of 257 by 257, but only a reader of SVG makes sense of it.
    const std::string disguised =
        "\xFF\xD8\xFF\xC0\x7F\x7F\x08\x01\x01\x01\x01"
        R"(<svg width="5000" height="2"><rect width="9" height="2"/></svg>)"s;
    ASSERT_TRUE(engine::Files::writeAtomically(path, disguised));
    EXPECT_FALSE(Bitmap::load(path));
    EXPECT_TRUE(tookErrorAbout("ad.png"));
}

}  // namespace
