// A server can send any bytes as a picture.
#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

using engine::Bitmap;
using namespace std::string_literals;

namespace {

using DownloadedPictureTest = EngineTest;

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
