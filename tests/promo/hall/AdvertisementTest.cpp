// The maker's three kinds of advertisement, and the pictures that are downloaded for them.
#include <filesystem>
#include <limits>
#include <set>

#include "engine/graphics/TextureCache.h"
#include "engine/io/Store.h"
#include "promo/NqDialogAdManager.h"
#include "promo/NqInterstitialManager.h"
#include "promo/hall/PromoTest.h"

using engine::kWindowSize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kOpensCup = "openWebUrl(https://korvello.example/cup)";
constexpr const char* kOpensClub = "openWebUrl(https://korvello.example/club)";
constexpr engine::Vec2 kButtonPlace = kWindowSize.at({0.83f, 0.25f});

class AdvertisementTest : public PromoTest {
protected:
    void switchOff(const std::vector<std::string>& kinds) {
        std::string sections;
        for (const auto& kind : kinds)
            sections += (sections.empty() ? "\"" : ", \"") + kind + R"(": {"is_ad_enable": false})";
        overrideWith(sections);
    }

    void enterWithDocument() {
        launch();
        awaitDocument();
        enterHall();
    }

    static void store(const char* key, int value) {
        engine::Store::getInstance()->setInt(key, value);
        engine::Store::getInstance()->flush();
    }
};

TEST_F(AdvertisementTest, TheButtonAppearsWithItsLastPictureAndMovesOnOnlyToOneThatIsReady) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    servePicture("cup_down.png", true);
    servePicture("club_down.png", true);
    enterWithDocument();
    awaitPictures({"cup.png", "club.png"});
    EXPECT_FALSE(isShown(picture("cup.png")) || isShown(picture("club.png")));

    servePicture("club_down.png");
    awaitPictures({"club_down.png"});
    ASSERT_TRUE(isShown(picture("club.png")));
    const float fullWidth = find(picture("club.png"))->box.size.width;
    wait(0.24);
    EXPECT_NEAR(find(picture("club.png"))->box.size.width / fullWidth, 0.8, 0.02);

    down(kButtonPlace);
    EXPECT_TRUE(isShown(picture("club_down.png")));
    up(kButtonPlace);
    servePicture("cup_down.png");
    awaitPictures({"cup_down.png"});
    EXPECT_TRUE(isShown(picture("club.png")));

    tap(kButtonPlace);
    returnToHall();
    EXPECT_TRUE(isShown(picture("cup.png")));
    EXPECT_FALSE(isShown(picture("club.png")));
    tap(kButtonPlace);
    EXPECT_TRUE(isShown(picture("club.png")));
    EXPECT_THAT(takeShown(), ElementsAre(kOpensClub, kOpensClub, kOpensCup));
}

TEST_F(AdvertisementTest, APictureIsFetchedOnceAndShowsAtOnceInLaterRuns) {
    edit("club.png", "cup.png");
    launchIntoHall();
    enterWithDocument();
    EXPECT_TRUE(isShown(picture("cup.png")));
    live(0.1);
    EXPECT_EQ(server.countRequests("/ads/cup.png"), 1);
}

TEST_F(AdvertisementTest, OnlyWholePicturesWithPlainNamesAreWritten) {
    edit("cup.png", "half.png");
    edit("cup_down.png", "empty.png");
    edit("club.png", "..");
    edit("club_down.png", R"(..\\settings.db)");
    edit("club_poster.png", R"(poster.png\u0000.png)");
    server.serve("/ads/half.png", {.body = "half", .isCutShort = true});
    const std::vector<std::string> paths = {"/ads/empty.png", "/", "/ads/..\\settings.db"};
    for (const auto& path : paths) server.serve(path, {.body = path == paths[0] ? "" : "bytes"});
    servePicture("cup_poster.png", true);

    enterWithDocument();
    for (const auto& path : paths) ASSERT_TRUE(liveUntil([&] { return server.countRequests(path) == 1; })) << path;
    live(0.1);
    servePicture("cup_poster.png");
    awaitPictures({"cup_poster.png"});

    std::set<std::string> written;
    for (const auto& file : std::filesystem::recursive_directory_iterator(settings.writableFolder)) {
        if (!file.path().string().starts_with(settings.writableFolder + engine::Store::kFileName)) {
            written.insert(file.path().lexically_relative(settings.writableFolder));
        }
    }
    EXPECT_THAT(written, ElementsAre("nq_ad_imgs", "nq_ad_imgs/cup_poster.png"));
}

TEST_F(AdvertisementTest, EachRunShowsOneDialogThenOneInterstitialAndTheNextRunTheNextOnes) {
    const std::pair<const char*, const char*> runs[] = {
        {"Korvello Cup", "club_poster.png"}, {"Marble Club", "cup_poster.png"}, {"Korvello Cup", "club_poster.png"}};
    for (const auto& [words, poster] : runs) {
        launchIntoHall();
        EXPECT_THAT(takeShown(), ElementsAre(HasSubstr(words)));
        EXPECT_FALSE(isShown("X"));

        returnToHall();
        EXPECT_TRUE(isShown(picture(poster)));
        returnToHall();
        EXPECT_FALSE(isShown("X"));
        EXPECT_THAT(takeShown(), IsEmpty());
    }
}

TEST_F(AdvertisementTest, AnyStoredIndexLandsInsideTheList) {
    constexpr int kMost = std::numeric_limits<int>::max();
    launch();
    for (const auto& [index, isFirst] : {std::pair(-1, true), {-kMost - 1, true}, {5, false}, {kMost, false}}) {
        store(data_dialog_ad_index, index);
        store(data_intes_ad_index, index);
        launchIntoHall();
        returnToHall();
        EXPECT_THAT(takeShown(), ElementsAre(HasSubstr(isFirst ? "Korvello Cup" : "Marble Club"))) << index;
        EXPECT_TRUE(isShown(picture(isFirst ? "club_poster.png" : "cup_poster.png"))) << index;
        EXPECT_EQ(engine::Store::getInstance()->getInt(data_intes_ad_index), isFirst ? 1 : 0) << index;
    }
}

TEST_F(AdvertisementTest, AnInterstitialTakesEveryTouchUntilItsPictureOrItsXIsTapped) {
    switchOff({"nq_dialog_ad"});
    launchIntoHall();
    ASSERT_TRUE(isShown(picture("club_poster.png")));
    const engine::Rect poster = find(picture("club_poster.png"))->box;
    EXPECT_NEAR(poster.size.height, 1067.2, 0.1);
    EXPECT_NEAR((find("X")->box.center() - poster.farCorner()).length(), 0, 0.1);

    tap("freegold_icon.png");
    drag(poster.center(), {5, 5});
    tap("X");
    EXPECT_FALSE(isShown(picture("club_poster.png")));
    EXPECT_FALSE(engine::TextureCache::getInstance()->contains(picture("club_poster.png")));
    EXPECT_THAT(takeShown(), IsEmpty());

    launchIntoHall();
    tap(kButtonPlace);
    EXPECT_FALSE(isShown("X"));
    EXPECT_THAT(takeShown(), ElementsAre(kOpensCup));
}

TEST_F(AdvertisementTest, AnInterstitialWiderThanTheWindowCanStillBeDeclined) {
    switchOff({"nq_dialog_ad"});
    edit("club_poster.png", "club.png");
    launchIntoHall();
    ASSERT_TRUE(isShown("X"));
    EXPECT_GT(find(picture("club.png"))->box.size.width, kWindowSize.width);
    EXPECT_LE(find("X")->box.farCorner().x, kWindowSize.width + 0.1f);
    tap("X");
    EXPECT_FALSE(isShown("X"));
    EXPECT_THAT(takeShown(), IsEmpty());
}

TEST_F(AdvertisementTest, AnInterstitialWithoutItsPictureIsPassedOverButAnUnreadableOneUsesUpTheRun) {
    switchOff({"nq_dialog_ad", "nq_btn_ad"});
    server.serve("/ads/club_poster.png", {.status = 404});
    servePicture("cup_poster.png", true);
    enterWithDocument();
    wait(1);
    EXPECT_FALSE(isShown("X"));
    servePicture("cup_poster.png");
    awaitPictures({"cup_poster.png"});
    returnToHall();
    EXPECT_TRUE(isShown(picture("cup_poster.png")));

    server.serve("/ads/club_poster.png", {.body = "<html>Sign in to this network</html>"});
    launchIntoHall();
    EXPECT_TRUE(tookErrorAbout("club_poster.png"));
    returnToHall();
    EXPECT_FALSE(isShown("X"));

    launchIntoHall();
    EXPECT_TRUE(isShown(picture("cup_poster.png")));
}

}  // namespace
