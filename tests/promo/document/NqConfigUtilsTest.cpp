/*
 * Checks two jobs of NqConfigUtils: ordering version strings, and telling from a picture's URL
 * whether a usable copy lies in the nq_ad_imgs folder. The version cases call compareVersions on
 * plain strings and touch no files. The picture cases first write files into the fixture's folder,
 * then ask isImgDownloaded by URL and look at what is left on disk, because asking can itself
 * delete a bad file.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "promo/NqConfigUtils.h"
#include "support/EngineTest.h"
#include "support/FailingLargeAllocations.h"
#include "support/Warnings.h"

using namespace std::string_literals;

namespace {

using NqConfigUtilsTest = EngineTest;

TEST_F(NqConfigUtilsTest, VersionsCompareByTheirFirstDifferingNumberAndThenByLength) {
    // The result is more than a sign: it is the difference of the first parts that differ, so 1.10
    // against 1.2 gives 10 - 2 = 8. Parts without a number tie, so 1.a.1 against 1.b.3 goes on to
    // 1 - 3 = -2. An empty left side gives 1 even against another empty one.
    const struct {
        const char* lhs;
        const char* rhs;
        int result;
    } cases[] = {
        {"1.2.0", "1.2.0", 0}, {"1.10", "1.2", 8},    {"1.1.9", "1.2.0", -1}, {"1.0", "1.0.0", -1},
        {"1.0.0", "1.0", 1},   {"1.0.a", "1.0.b", 0}, {"2.0-beta", "2.0", 0}, {"1.a.1", "1.b.3", -2},
        {"1.01", "1.1", 0},    {"1.2.", "1.2", 0},    {"1..2", "1.0.2", 0},   {".5", "0.4", 1},
        {"", "1.0", 1},        {"", "", 1},           {"1.0", "", -1},        {"0", "2147483647", -2147483647},
    };
    for (const auto& [lhs, rhs, result] : cases) {
        EXPECT_EQ(NqConfigUtils::compareVersions(lhs, rhs), result) << lhs << " against " << rhs;
    }
}

TEST_F(NqConfigUtilsTest, NumbersTooLongForAnyIntegerKeepTheirOrder) {
    const std::string zeros(30, '0');
    // The values straddle the limits where a conversion would wrap: 4294967296 is 2 to the 32nd
    // and would become 0 in 32 bits. Only signs are checked below, as such differences fit no int.
    const std::string rising[] = {"0", zeros + "7", "2147483648", "4294967296", "1" + zeros, "02" + zeros, "3" + zeros};
    for (const auto& older : rising) {
        EXPECT_EQ(NqConfigUtils::compareVersions(older, "0" + older), 0) << older;
        // Starts just behind the current element of the same array, so each pair is compared once
        // in both directions; for the last element the loop is empty.
        for (const auto* newer = &older + 1; newer != std::end(rising); ++newer) {
            EXPECT_LT(NqConfigUtils::compareVersions(older, *newer), 0) << older << " against " << *newer;
            EXPECT_GT(NqConfigUtils::compareVersions(*newer, older), 0) << *newer << " against " << older;
        }
    }
}

TEST_F(NqConfigUtilsTest, APictureIsKnownByItsFileNameWhichCannotLeaveTheFolder) {
    const std::string pictures = folder.getPath() + "nq_ad_imgs/";
    ASSERT_TRUE(engine::Files::createFolder(pictures));
    ASSERT_TRUE(engine::Bitmap(1, 1).save(pictures + "a.png"));

    EXPECT_TRUE(NqConfigUtils::isImgDownloaded(""));
    // Only what follows the last slash counts, so the dots in the middle of the path lead nowhere.
    EXPECT_TRUE(NqConfigUtils::isImgDownloaded("http://host/x/../../a.png"));
    EXPECT_FALSE(NqConfigUtils::isImgDownloaded("http://host/b.png"));

    // A name that begins with a dot could be taken for a draft, and cleared away at the next start.
    for (const auto& url : {"a.png"s, "http://host/"s, "http://host/."s, "http://host/.."s, "http://host/..\\a.png"s,
                            "http://host/a.png\0b"s, "http://host/.draft-1-abc.png"s, "http://host/.png"s}) {
        EXPECT_EQ(NqConfigUtils::getImgPath(url), std::nullopt) << url;
        EXPECT_FALSE(NqConfigUtils::isImgDownloaded(url)) << url;
    }
}

TEST_F(NqConfigUtilsTest, AKeptFileThatDoesNotDecodeWithinTheBoundIsNoPictureAndGoes) {
    const std::string pictures = folder.getPath() + "nq_ad_imgs/";
    ASSERT_TRUE(engine::Files::createFolder(pictures));
    ASSERT_TRUE(engine::Bitmap(40, 30).save(pictures + "whole.png"));
    ASSERT_TRUE(engine::Bitmap(1, engine::Bitmap::kMaxSide + 1).save(pictures + "tall.png"));
    const std::string whole = engine::Files::read(pictures + "whole.png").value_or("");
    // A PNG ends with a 12-byte IEND chunk, so losing 20 bytes also damages the chunk before it.
    ASSERT_TRUE(engine::Files::writeAtomically(pictures + "cut.png", whole.substr(0, whole.size() - 20)));
    ASSERT_TRUE(engine::Files::writeAtomically(pictures + "page.png", "<html>Sign in to this network</html>"));
    ASSERT_TRUE(engine::Files::writeAtomically(pictures + "empty.jpg", ""));

    EXPECT_TRUE(NqConfigUtils::isImgDownloaded("http://host/whole.png"));
    for (const char* name : {"tall.png", "cut.png", "page.png", "empty.jpg"}) {
        EXPECT_FALSE(NqConfigUtils::isImgDownloaded("http://host/"s + name)) << name;
        // Must follow the question above, since it is isImgDownloaded that removes the file.
        EXPECT_FALSE(engine::Files::isFile(pictures + name)) << name;
    }
    EXPECT_TRUE(engine::Files::isFile(pictures + "whole.png"));
}

TEST_F(NqConfigUtilsTest, AKeptPictureThatMemoryIsShortForToDecodeStaysWithOneWarning) {
    const std::string pictures = folder.getPath() + "nq_ad_imgs/";
    ASSERT_TRUE(engine::Files::createFolder(pictures));
    for (const auto format : {engine::PictureFormat::Png, engine::PictureFormat::Jpeg}) {
        // The name has no extension, so the format has to be told from the bytes.
        ASSERT_TRUE(engine::Bitmap(400, 300).save(pictures + "kept", format));
        Warnings warnings;
        {
            // Its decoder's surface.
            const FailingLargeAllocations failing(std::this_thread::get_id(), 256 << 10);
            EXPECT_FALSE(NqConfigUtils::isImgDownloaded("http://host/kept"));
        }
        EXPECT_THAT(warnings.take(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(pictures + "kept"),
                                                                         testing::HasSubstr("short of memory"))));
        // With memory back, the same file is accepted, which it could not be had the failed
        // attempt deleted it.
        EXPECT_TRUE(NqConfigUtils::isImgDownloaded("http://host/kept"));
    }
}

}  // namespace
