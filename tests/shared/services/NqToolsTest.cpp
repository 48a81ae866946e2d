/*
 * Pins down the text encoding of stored numbers, the formatting of times and angles, and the
 * reading of numbers that may be damaged. The stored numbers are decimal digits passed through the
 * encoding, so the last test can plant bad ones by encoding them itself.
 */
#include <climits>

#include "engine/io/Store.h"
#include "shared/NqTools.h"
#include "shared/StoredNumbers.h"
#include "support/EngineTest.h"

namespace {

TEST(NqToolsTest, TheEncodingIsFixedAndGivesEveryTextBack) {
    // Players' stores hold these.
    EXPECT_EQ(NqTools::nqEncodeData("7"), "4C==");
    EXPECT_EQ(NqTools::nqEncodeData("-2147483648"), "bsxy4vDJhvTX4vo=");

    std::string bytes;
    // Covers every length from 0 to 256 and every byte value: the round at -1 checks the text that
    // ends in byte 0. Padding rounds up to four characters for three bytes, so 4 bytes give 8.
    for (int byte = 255; byte >= -1; --byte) {
        const std::string text = NqTools::nqEncodeData(bytes);
        ASSERT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        ASSERT_EQ(NqTools::nqDecodeData(text), bytes);
        bytes += static_cast<char>(byte);
    }
}

TEST(NqToolsTest, DecodingStopsAtTheFirstForeignCharacter) {
    const std::string text = NqTools::nqEncodeData("abcdef");
    EXPECT_EQ(NqTools::nqDecodeData(text.substr(0, 5)), "abc");
    // Six characters are one full group, "abc", and two more that hold 12 bits, enough for "d"
    // alone. What follows the "=" is not read.
    EXPECT_EQ(NqTools::nqDecodeData(text.substr(0, 6) + "=" + text), "abcd");
    EXPECT_EQ(NqTools::nqDecodeData(text.substr(0, 7) + "\xff" + text), "abcde");
}

TEST(NqToolsTest, TimesAndAngles) {
    EXPECT_EQ(NqTools::secondToStr(65), "01:05");
    EXPECT_EQ(NqTools::secondToStr(6000), "100:00");

    // Angles grow from 0 towards greater y to 90 towards greater x, so (0, 0), which lies 5 less
    // in both, is at -135. Two equal points give 90, not 0.
    const std::pair<engine::Vec2, float> angles[] = {{{5, 9}, 0},   {{9, 9}, 45},   {{5, 0}, 180},
                                                     {{0, 5}, -90}, {{0, 0}, -135}, {{5, 5}, 90}};
    for (const auto& [to, angle] : angles) EXPECT_NEAR(NqTools::getRotateAngle({5, 5}, to), angle, 0.001);
}

using StoredNumbersTest = EngineTest;

TEST_F(StoredNumbersTest, ADamagedNumberIsReportedAndReadsAsTheFallback) {
    EXPECT_EQ(readEncoded("level", 3), 3);
    for (const int value : {0, INT_MIN, INT_MAX}) {
        writeEncoded("level", value);
        EXPECT_EQ(readEncoded("level", 3), value);
    }
    writeEncoded("level", 6);
    EXPECT_EQ(readEncoded("level", 3, 6, 6), 6);
    EXPECT_TRUE(takeLoggedErrors().empty());

    // With 0 to 6 allowed, -1 and 7 lie just outside; 4294967297 is 2^32 + 1, which would pass as
    // 1 if it were cut to 32 bits.
    for (const char* digits : {"x", "5x", "-", "-1", "7", "4294967297"}) {
        engine::Store::getInstance()->setString("level", NqTools::nqEncodeData(digits));
        EXPECT_EQ(readEncoded("level", 3, 0, 6), 3) << digits;
        EXPECT_TRUE(tookErrorAbout("level")) << digits;
    }
}

}  // namespace
