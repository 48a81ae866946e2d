// A server can send any bytes as a picture.
#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

using engine::Bitmap;
using engine::PictureFormat;
using namespace std::string_literals;

namespace {

using DownloadedPictureTest = EngineTest;

/// Opaque bands of grey, which every format keeps, so that a shrunk picture can be told from a cut one.
std::string makePicture(const std::string& folder, int width, int height, PictureFormat format) {
    Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto grey = static_cast<std::uint8_t>(column * 4 / width * 64);
            bitmap.at(column, row) = {grey, grey, grey, 255};
        }
    }
    const std::string path = folder + "made";
    return bitmap.save(path, format) ? engine::Files::read(path).value_or("") : "";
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
        const std::string bytes = makePicture(folder.getPath(), width, height, format);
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

TEST_F(DownloadedPictureTest, AJpegWithFillBytesBeforeAMarkerIsAPictureOfItsOwnSize) {
    const std::string plain = makePicture(folder.getPath(), 400, 300, PictureFormat::Jpeg);
    const auto frame = plain.find("\xFF\xC0"s);
    ASSERT_NE(frame, std::string::npos);
    // Where the first marker after the start is read, and where the frame's is.
    for (const std::size_t at : {std::size_t{2}, frame}) {
        for (const int count : {1, 3}) {
            std::string filled = plain;
            filled.insert(at, count, '\xFF');
            EXPECT_EQ(Bitmap::claimedSize(filled), (engine::Size{400, 300})) << count << " at " << at;
            EXPECT_TRUE(Bitmap::isPicture(filled)) << count << " at " << at;
            EXPECT_TRUE(Bitmap::fitInto(filled, 400, 300) == filled) << count << " at " << at;
            EXPECT_EQ(Bitmap::claimedSize(Bitmap::fitInto(filled, 120, 120).value_or("")), (engine::Size{120, 90}))
                << count << " at " << at;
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
