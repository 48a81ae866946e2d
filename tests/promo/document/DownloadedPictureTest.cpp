// A server can send any bytes as a picture.
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
    {.name = "YCCK", .colours = JCS_CMYK, .isYcck = true},
    {.name = "CMYK without Adobe's marker", .colours = JCS_CMYK, .hasAdobeMarker = false},
    {.name = "grey", .colours = JCS_GRAYSCALE},
    {.name = "4:4:4", .isSubsampled = false},
};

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

/// ImageMagick's convert, with these words; the last is the file that it writes.
bool convert(const std::string& words) {
    return std::system(("convert " + words).c_str()) == 0;
}

/// The kinds of PNG that editors and servers write, each as ImageMagick writes it: with its colour settings and its
/// time in chunks before the image data, and its notes after.
struct PngKind {
    const char* name;
    const char* options;  // how ImageMagick writes it
    int depth;
    int colourType;  // PNG's: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool isInterlaced = false;
    bool hasSeveralImageChunks = false;
};

constexpr PngKind kPngKinds[] = {
    {"RGB", "-alpha off PNG24:", 8, 2},
    {"RGBA", "PNG32:", 8, 6},
    {"16-bit RGB", "-alpha off PNG48:", 16, 2, false, true},
    {"16-bit RGBA", "PNG64:", 16, 6, false, true},
    {"palette", "-background white -alpha remove PNG8:", 8, 3},
    {"palette with transparency", "-channel A -threshold 50% +channel PNG8:", 8, 3},
    {"grey", "-alpha off -colorspace Gray -define png:color-type=0 -depth 8 PNG:", 8, 0},
    {"16-bit grey", "-alpha off -colorspace Gray -define png:color-type=0 -depth 16 PNG:", 16, 0},
    {"1-bit grey",
     "-alpha off -colorspace Gray -threshold 50% -define png:bit-depth=1 -define png:color-type=0 PNG:", 1, 0},
    {"grey with alpha", "-colorspace Gray -define png:color-type=4 -depth 8 PNG:", 8, 4},
    {"interlaced", "-interlace PNG PNG32:", 8, 6, true},
};

/// Clouds of colour over an alpha that falls from left to right, of 96 by 64 pixels, written as `kind` says.
std::string writePng(const PngKind& kind, const std::string& path) {
    const bool isWritten = convert(
        fmt::format("-seed 7 -size 96x64 plasma: '(' -size 64x96 gradient:white-black -rotate 90 ')' -alpha off "
                    "-compose copy_opacity -composite {}'{}'",
                    kind.options, path));
    return isWritten ? engine::Files::read(path).value_or("") : "";
}

/// Where its first chunk of image data begins.
std::size_t imageDataOf(const std::string& png) {
    return png.find("IDAT") - 4;
}

/// Where its last chunk of image data ends.
std::size_t imageDataEndOf(const std::string& png) {
    const std::size_t last = png.rfind("IDAT") - 4;
    const auto byte = [&](std::size_t at) { return std::size_t{static_cast<unsigned char>(png[at])}; };
    return last + 12 + (byte(last) << 24 | byte(last + 1) << 16 | byte(last + 2) << 8 | byte(last + 3));
}

bool isCmyk(const std::string& name) {
    return std::ranges::any_of(
        kJpegCodings, [&](const JpegCoding& coding) { return coding.name == name && coding.colours == JCS_CMYK; });
}

/// The pixels as SDL_image decodes the file, which was the loader before, with their colours premultiplied as `load`
/// does; none where it cannot.
std::optional<std::vector<engine::Pixel>> decodedBefore(const std::string& path) {
    const engine::SdlHandle<SDL_Surface> decoded(IMG_Load(path.c_str()));
    const engine::SdlHandle<SDL_Surface> surface(
        decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) return std::nullopt;
    std::vector<engine::Pixel> pixels;
    for (int row = 0; row < surface->h; ++row) {
        const auto* line = static_cast<const engine::Pixel*>(surface->pixels) + row * surface->pitch / 4;
        for (int column = 0; column < surface->w; ++column) {
            const engine::Pixel pixel = line[column];
            const auto scaled = [&](unsigned channel) {
                return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
            };
            pixels.push_back(pixel.a == 0 ? engine::Pixel{}
                                          : engine::Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a});
        }
    }
    return pixels;
}

int countDiffering(const Bitmap& bitmap, const std::vector<engine::Pixel>& pixels) {
    int differing = 0;
    for (int row = 0; row < bitmap.getHeight(); ++row) {
        for (int column = 0; column < bitmap.getWidth(); ++column) {
            differing += bitmap.at(column, row) != pixels[static_cast<std::size_t>(row) * bitmap.getWidth() + column];
        }
    }
    return differing;
}

/// How far the red, green or blue of one lies from the other's, as a mean over the picture: the largest of the three.
double meanDifference(const Bitmap& one, const Bitmap& other) {
    std::array<double, 3> sums{};
    for (int row = 0; row < one.getHeight(); ++row) {
        for (int column = 0; column < one.getWidth(); ++column) {
            const engine::Pixel a = one.at(column, row);
            const engine::Pixel b = other.at(column, row);
            sums[0] += std::abs(a.r - b.r);
            sums[1] += std::abs(a.g - b.g);
            sums[2] += std::abs(a.b - b.b);
        }
    }
    return std::ranges::max(sums) / (one.getWidth() * one.getHeight());
}

std::array<double, 3> meanColour(const Bitmap& bitmap) {
    std::array<double, 3> sums{};
    for (int row = 0; row < bitmap.getHeight(); ++row) {
        for (int column = 0; column < bitmap.getWidth(); ++column) {
            const engine::Pixel pixel = bitmap.at(column, row);
            sums[0] += pixel.r;
            sums[1] += pixel.g;
            sums[2] += pixel.b;
        }
    }
    for (double& sum : sums) sum /= bitmap.getWidth() * bitmap.getHeight();
    return sums;
}

bool isOpaque(const Bitmap& bitmap) {
    for (int row = 0; row < bitmap.getHeight(); ++row) {
        for (int column = 0; column < bitmap.getWidth(); ++column) {
            if (bitmap.at(column, row).a != 255) return false;
        }
    }
    return true;
}

/// The bands that `encodeJpeg` draws, as RGB.
Bitmap drawnBands(int width, int height) {
    Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto channel = [&](int index) {
                return static_cast<std::uint8_t>(bandChannel(index, column, width));
            };
            bitmap.at(column, row) = {channel(0), channel(1), channel(2), 255};
        }
    }
    return bitmap;
}

/// How far a CMYK JPEG's colours may lie from those it was made of, as a mean over the picture: its decoding is
/// exact, its coding is not.
constexpr double kCmykTolerance = 3;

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

        ASSERT_TRUE(engine::Files::writeAtomically(path, jpeg));
        const auto loaded = Bitmap::load(path);
        ASSERT_TRUE(loaded) << name;
        if (isCmyk(name)) {
            // SDL_image made K its alpha, and left the colours inverted.
            EXPECT_TRUE(isOpaque(*loaded)) << name;
            EXPECT_LE(meanDifference(*loaded, drawnBands(400, 300)), kCmykTolerance) << name;
            continue;
        }
        // Pixel for pixel as SDL_image decoded it; every one of these is opaque.
        const auto before = decodedBefore(path);
        ASSERT_TRUE(before) << name;
        EXPECT_EQ(countDiffering(*loaded, *before), 0) << name;
    }
}

TEST_F(DownloadedPictureTest, ACmykJpegIsOpaqueInTheColoursThatImageMagickGivesItAndSoIsItsShrunkCopy) {
    const std::string path = folder.getPath() + "cmyk.jpg";
    const std::string converted = folder.getPath() + "converted.png";
    std::vector<std::pair<std::string, std::string>> jpegs = {{"ImageMagick's", ""}};
    for (const JpegCoding& coding : kJpegCodings) {
        if (coding.colours == JCS_CMYK && coding.hasAdobeMarker) {
            jpegs.emplace_back(coding.name, encodeJpeg(coding, 400, 300));
        }
    }
    ASSERT_TRUE(convert("-seed 7 -size 400x300 plasma: -colorspace CMYK -quality 90 '" + path + "'"));
    jpegs[0].second = engine::Files::read(path).value_or("");
    for (const auto& [name, jpeg] : jpegs) {
        ASSERT_TRUE(engine::Files::writeAtomically(path, jpeg)) << name;
        ASSERT_TRUE(convert(fmt::format("'{}' -colorspace sRGB -depth 8 'PNG24:{}'", path, converted))) << name;
        const auto expected = Bitmap::load(converted);
        const auto loaded = Bitmap::load(path);
        ASSERT_TRUE(expected && loaded) << name;
        EXPECT_TRUE(isOpaque(*loaded)) << name;
        EXPECT_LE(meanDifference(*loaded, *expected), kCmykTolerance) << name;

        // Kept in the format it came in, which now holds RGB.
        ASSERT_TRUE(engine::Files::writeAtomically(path, Bitmap::fitInto(jpeg, 120, 120).value_or(""))) << name;
        const auto shrunk = Bitmap::load(path);
        ASSERT_TRUE(shrunk) << name;
        EXPECT_TRUE(isOpaque(*shrunk)) << name;
        const auto keptColour = meanColour(*shrunk);
        const auto expectedColour = meanColour(*expected);
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(keptColour[channel], expectedColour[channel], kCmykTolerance) << name << ", " << channel;
        }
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

TEST_F(DownloadedPictureTest, EveryWholePngIsAPictureDecodedAsBefore) {
    const std::string path = folder.getPath() + "whole.png";
    for (const PngKind& kind : kPngKinds) {
        const std::string png = writePng(kind, path);
        ASSERT_GT(png.size(), 33u) << kind.name;
        // The kind that it says it is, with chunks before its image data.
        EXPECT_EQ(png[24], kind.depth) << kind.name;
        EXPECT_EQ(png[25], kind.colourType) << kind.name;
        EXPECT_EQ(png[28], kind.isInterlaced ? 1 : 0) << kind.name;
        EXPECT_GT(imageDataOf(png), 33u) << kind.name;
        EXPECT_EQ(png.find("IDAT") != png.rfind("IDAT"), kind.hasSeveralImageChunks) << kind.name;

        EXPECT_TRUE(Bitmap::isPicture(png)) << kind.name;
        EXPECT_TRUE(Bitmap::fitInto(png, 96, 64) == png) << kind.name;
        EXPECT_EQ(Bitmap::claimedSize(Bitmap::fitInto(png, 48, 48).value_or("")), (engine::Size{48, 32})) << kind.name;
        const auto loaded = Bitmap::load(path);
        ASSERT_TRUE(loaded) << kind.name;
        const auto before = decodedBefore(path);
        ASSERT_TRUE(before) << kind.name;
        EXPECT_EQ(countDiffering(*loaded, *before), 0) << kind.name;
    }
}

TEST_F(DownloadedPictureTest, APngThatEndsInsideAChunkIsNoPictureAtOnce) {
    // libpng read such a chunk again and again, warning each time, and never came back.
    constexpr auto kBound = std::chrono::seconds(5);
    const std::string path = folder.getPath() + "cut.png";
    std::vector<std::pair<std::string, std::string>> pngs;
    for (const PngKind& kind : kPngKinds) pngs.emplace_back(kind.name, writePng(kind, path));
    const std::string noted = withChunkBeforeImage(makePicture(40, 30), "tEXt", "Comment\0made for the test"s);
    pngs.emplace_back("with notes before its image data", noted);

    for (const auto& [name, png] : pngs) {
        // Every cut from the signature on, but for those after the image data, which is whole there.
        const std::size_t imageData = imageDataOf(png);
        const std::size_t imageEnd = imageDataEndOf(png);
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t length = 8; length < imageEnd; length += length < imageData + 8 ? 1 : 61) {
            const std::string cut = png.substr(0, length);
            EXPECT_FALSE(Bitmap::isPicture(cut)) << name << ", " << length;
            if (length < imageData + 8) {
                EXPECT_FALSE(Bitmap::fitInto(cut, 48, 48)) << name << ", " << length;
            }
        }
        // Cut halfway into its image data, whose first chunk claims 2 GB: libpng read on for as long as that claimed,
        // a second for each 50 MB.
        std::string overlong = png.substr(0, (imageData + imageEnd) / 2);
        overlong.replace(imageData, 4, "\x7F\xFF\xFF\xFF"s);
        EXPECT_FALSE(Bitmap::isPicture(overlong)) << name << ", whose image data claims 2 GB";
        EXPECT_LT(std::chrono::steady_clock::now() - start, kBound) << name;
        EXPECT_TRUE(Bitmap::isPicture(png.substr(0, imageEnd))) << name;
    }

    // As ImageMagick wrote one, cut inside its chromaticities; one cut 8 bytes into its notes; and a chunk before the
    // image data whose length runs past the end of the file, which is otherwise whole.
    ASSERT_TRUE(convert("-size 64x48 gradient:red-blue '" + path + "'"));
    const std::string magick = engine::Files::read(path).value_or("");
    ASSERT_EQ(magick.find("cHRM"), 53u);
    std::string overlong = noted;
    overlong.replace(33, 4, "\x00\x10\x00\x00"s);
    const std::pair<std::string, std::string> cuts[] = {
        {"ImageMagick's, cut inside its chromaticities", magick.substr(0, 73)},
        {"cut 8 bytes into its notes", noted.substr(0, 41)},
        {"a chunk that runs past the end", overlong},
    };
    for (const auto& [name, png] : cuts) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Bitmap::isPicture(png)) << name;
        EXPECT_FALSE(Bitmap::fitInto(png, 120, 120)) << name;
        ASSERT_TRUE(engine::Files::writeAtomically(path, png));
        EXPECT_FALSE(Bitmap::load(path)) << name;
        EXPECT_TRUE(tookErrorAbout(path)) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kBound) << name;
    }
}

TEST_F(DownloadedPictureTest, AJpegOfMoreScansThanEncodersWriteIsNoPictureWithinSeconds) {
    // Each call cost 30 seconds for the first and 2.4 for the second, and took the third, whose scans are each of
    // three components, for a picture after some 3. Under load, a refusal may cost twice what it does alone.
    constexpr auto kBound = std::chrono::seconds(8);
    const std::string path = folder.getPath() + "scans.jpg";
    const std::pair<std::string, std::string> jpegs[] = {
        {"10,000 scans, arithmetic", makeJpeg({.scans = 10'000, .isArithmetic = true})},
        {"1,000 scans", makeJpeg({.scans = 1'000})},
        {"100 scans of three components, arithmetic", makeJpeg({.scans = 100, .isArithmetic = true, .isColour = true})},
    };
    for (const auto& [name, bytes] : jpegs) {
        const std::string& jpeg = bytes;  // which a lambda may take
        EXPECT_EQ(Bitmap::claimedSize(jpeg), (engine::Size{4096, 4096})) << name;
        ASSERT_TRUE(engine::Files::writeAtomically(path, jpeg));
        const std::pair<std::string, std::function<bool()>> calls[] = {
            {"isPicture", [&] { return Bitmap::isPicture(jpeg); }},
            {"fitInto", [&] { return Bitmap::fitInto(jpeg, 120, 120).has_value(); }},
            {"load", [&] { return Bitmap::load(path).has_value(); }},
        };
        for (const auto& [call, isPicture] : calls) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(isPicture()) << name << ", " << call;
            EXPECT_LT(std::chrono::steady_clock::now() - start, kBound) << name << ", " << call;
        }
        EXPECT_TRUE(tookErrorAbout("more scans")) << name;
    }
    // Far more than encoders write, and still within the limit.
    for (const bool isArithmetic : {false, true}) {
        EXPECT_TRUE(Bitmap::isPicture(makeJpeg({.scans = 240, .isArithmetic = isArithmetic, .side = 256})));
        EXPECT_TRUE(
            Bitmap::isPicture(makeJpeg({.scans = 80, .isArithmetic = isArithmetic, .isColour = true, .side = 256})));
    }
}

}  // namespace
