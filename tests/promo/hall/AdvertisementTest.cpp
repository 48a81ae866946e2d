// The maker's three kinds of advertisement, and the pictures that are downloaded for them.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "engine/core/MainThread.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scene/Scene.h"
#include "promo/NqDialogAdManager.h"
#include "promo/NqInterstitialManager.h"
#include "promo/hall/PromoTest.h"
#include "shared/NqTextureManager.h"
#include "support/FileSizeLimit.h"
#include "support/Pictures.h"
#include "support/Warnings.h"

using engine::Files;
using engine::kWindowSize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using namespace std::string_literals;

namespace {

// Entries as takeShown() reports them when an advertisement's link is opened.
constexpr const char* kOpensCup = "openWebUrl(https://korvello.example/cup)";
constexpr const char* kOpensClub = "openWebUrl(https://korvello.example/club)";
// Serves both as the point to tap and as the expected centre of the button's picture.
constexpr engine::Vec2 kButtonPlace = kWindowSize.at({0.83f, 0.25f});
constexpr const char* kSignInPage = "<html>Sign in to this network</html>";

// Lists one level only. The error_code overload turns a missing folder into an empty set instead
// of an exception, so a test may ask before anything was written.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code absent;
    for (const auto& file : std::filesystem::directory_iterator(folder, absent)) names.insert(file.path().filename());
    return names;
}

// Adds to PromoTest the steps that the advertisement tests share: editing the served document,
// entering the hall once it has arrived, and looking at kept files and warnings.
class AdvertisementTest : public PromoTest {
protected:
    // Builds a fragment of JSON members, without outer braces. For two kinds a and b it yields
    // "a": {"is_ad_enable": false}, "b": {"is_ad_enable": false}. Call it before the launch that
    // is to read the document.
    void switchOff(const std::vector<std::string>& kinds) {
        std::string sections;
        for (const auto& kind : kinds)
            sections += (sections.empty() ? "\"" : ", \"") + kind + R"(": {"is_ad_enable": false})";
        overrideWith(sections);
    }

    // Reads the size that the kept file states, without drawing it. A missing file is treated as
    // an empty string.
    std::optional<engine::Size> keptSize(const std::string& name) const {
        return engine::Bitmap::claimedSize(Files::read(picture(name)).value_or(""));
    }

    // Waits for the document before the hall opens, but not for the pictures, so tests can watch
    // the hall while those are still on their way.
    void enterWithDocument() {
        launch();
        awaitDocument();
        enterHall();
    }

    /// At least `count` of them, and any that follow at once.
    std::vector<std::string> awaitWarnings(Warnings& warnings, std::size_t count) {
        std::vector<std::string> taken;
        // Gathers across calls, because the warnings may come in over several turns of the loop.
        const auto take = [&] { std::ranges::move(warnings.take(), std::back_inserter(taken)); };
        EXPECT_TRUE(liveUntil([&] {
            take();
            return taken.size() >= count;
        })) << count;
        // Gives surplus warnings time to arrive, so that a matcher for an exact list also notices
        // one too many.
        live(0.1);
        take();
        return taken;
    }

    // Flushes at once, so that the value is written before the test launches again.
    static void store(const char* key, int value) {
        engine::Store::getInstance()->setInt(key, value);
        engine::Store::getInstance()->flush();
    }
};

TEST_F(AdvertisementTest, TheButtonAppearsWithItsLastPictureAndMovesOnOnlyToOneThatIsReady) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    // The second argument holds the answer back until the picture is served again without it. With
    // both pressed pictures held, neither advertisement is complete.
    servePicture("cup_down.png", true);
    servePicture("club_down.png", true);
    enterWithDocument();
    awaitPictures({"cup.png", "club.png"});
    // Both normal pictures are there, yet no button shows: an advertisement counts as ready only
    // with its pressed picture too.
    EXPECT_FALSE(isShown(picture("cup.png")) || isShown(picture("club.png")));

    servePicture("club_down.png");
    awaitPictures({"club_down.png"});
    ASSERT_TRUE(isShown(picture("club.png")));
    // Measured as the button appears, at its full size; 0.24 s later its pulse has brought it down
    // to about 0.8 of that.
    const float fullWidth = find(picture("club.png"))->box.size.width;
    wait(0.24);
    EXPECT_NEAR(find(picture("club.png"))->box.size.width / fullWidth, 0.8, 0.02);

    down(kButtonPlace);
    EXPECT_TRUE(isShown(picture("club_down.png")));
    // This tap opens the club, but the button stays on it, as the cup's pressed picture is still
    // held back.
    up(kButtonPlace);
    servePicture("cup_down.png");
    awaitPictures({"cup_down.png"});
    // A picture becoming ready does not change the button by itself; only a tap moves it on.
    EXPECT_TRUE(isShown(picture("club.png")));

    tap(kButtonPlace);
    returnToHall();
    EXPECT_TRUE(isShown(picture("cup.png")));
    EXPECT_FALSE(isShown(picture("club.png")));
    tap(kButtonPlace);
    EXPECT_TRUE(isShown(picture("club.png")));
    // The first club is from the press and release, the second from the tap that moves on to the
    // cup, and the cup from the tap that moves back to the club.
    EXPECT_THAT(takeShown(), ElementsAre(kOpensClub, kOpensClub, kOpensCup));
}

TEST_F(AdvertisementTest, APictureIsFetchedOnceAndShowsAtOnceInLaterRuns) {
    // Makes both button advertisements name the same picture, so one request has to serve two
    // users as well as two runs.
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
    // The name ".." is asked for as "/", since /ads/.. resolves to the root. Waiting for these
    // requests shows that the answers really came and were turned down, rather than not fetched at
    // all.
    const std::vector<std::string> paths = {"/ads/empty.png", "/", "/ads/..\\settings.db"};
    for (const auto& path : paths) server.serve(path, {.body = path == paths[0] ? "" : "bytes"});
    // Held back until the refused answers have had their time, so that its arrival marks a point
    // at which the others would have been written.
    servePicture("cup_poster.png", true);

    enterWithDocument();
    for (const auto& path : paths) ASSERT_TRUE(liveUntil([&] { return server.countRequests(path) == 1; })) << path;
    live(0.1);
    servePicture("cup_poster.png");
    awaitPictures({"cup_poster.png"});

    std::set<std::string> written;
    for (const auto& file : std::filesystem::recursive_directory_iterator(settings.writableFolder)) {
        // Compares by prefix, which also leaves out files whose names extend that of the store's
        // own.
        if (!file.path().string().starts_with(settings.writableFolder + engine::Store::kFileName)) {
            written.insert(file.path().lexically_relative(settings.writableFolder));
        }
    }
    EXPECT_THAT(written, ElementsAre("nq_ad_imgs", "nq_ad_imgs/cup_poster.png"));
}

TEST_F(AdvertisementTest, EachRunShowsOneDialogThenOneInterstitialAndTheNextRunTheNextOnes) {
    // Each list has two entries, so the third run wraps round to the first pair. The dialog for
    // the cup goes with the poster for the club, and the other way round.
    const std::pair<const char*, const char*> runs[] = {
        {"Korvello Cup", "club_poster.png"}, {"Marble Club", "cup_poster.png"}, {"Korvello Cup", "club_poster.png"}};
    for (const auto& [words, poster] : runs) {
        launchIntoHall();
        EXPECT_THAT(takeShown(), ElementsAre(HasSubstr(words)));
        // The interstitial waits for the next return to the hall, so its X must not be there
        // beside the dialog.
        EXPECT_FALSE(isShown("X"));

        returnToHall();
        EXPECT_TRUE(isShown(picture(poster)));
        // A second return in the same run brings nothing more.
        returnToHall();
        EXPECT_FALSE(isShown("X"));
        EXPECT_THAT(takeShown(), IsEmpty());
    }
}

TEST_F(AdvertisementTest, AnyStoredIndexLandsInsideTheList) {
    constexpr int kMost = std::numeric_limits<int>::max();
    launch();
    // Negative values lead to the first entry. 5 and the greatest int lead to the second, which is
    // both the last of the two and the one their odd remainder names. The least int is written as
    // -kMost - 1 because its magnitude does not fit an int.
    for (const auto& [index, isFirst] : {std::pair(-1, true), {-kMost - 1, true}, {5, false}, {kMost, false}}) {
        // Stored while the game runs, so that the launch that follows starts from these values.
        store(data_dialog_ad_index, index);
        store(data_intes_ad_index, index);
        launchIntoHall();
        returnToHall();
        EXPECT_THAT(takeShown(), ElementsAre(HasSubstr(isFirst ? "Korvello Cup" : "Marble Club"))) << index;
        EXPECT_TRUE(isShown(picture(isFirst ? "club_poster.png" : "cup_poster.png"))) << index;
        // Showing an entry stores the index of the next: after the first it is 1, after the second
        // it wraps to 0.
        EXPECT_EQ(engine::Store::getInstance()->getInt(data_intes_ad_index), isFirst ? 1 : 0) << index;
    }
}

TEST_F(AdvertisementTest, AnInterstitialTakesEveryTouchUntilItsPictureOrItsXIsTapped) {
    switchOff({"nq_dialog_ad"});
    launchIntoHall();
    ASSERT_TRUE(isShown(picture("club_poster.png")));
    const engine::Rect poster = find(picture("club_poster.png"))->box;
    EXPECT_NEAR(poster.size.height, 1067.2, 0.1);
    // The X is centred on the poster's corner, so part of it lies outside the picture.
    EXPECT_NEAR((find("X")->box.center() - poster.farCorner()).length(), 0, 0.1);

    // The icon lies beneath the interstitial, and the short drag on the poster is no tap: neither
    // may open anything, and the poster stays until the X is tapped.
    tap("freegold_icon.png");
    drag(poster.center(), {5, 5});
    tap("X");
    EXPECT_FALSE(isShown(picture("club_poster.png")));
    // Closing also lets the large texture go instead of leaving it in the cache.
    EXPECT_FALSE(engine::TextureCache::getInstance()->contains(picture("club_poster.png")));
    EXPECT_THAT(takeShown(), IsEmpty());

    launchIntoHall();
    // The point lies over the button as well, so the vanished X tells that the poster took the
    // tap.
    tap(kButtonPlace);
    EXPECT_FALSE(isShown("X"));
    EXPECT_THAT(takeShown(), ElementsAre(kOpensCup));
}

TEST_F(AdvertisementTest, AnInterstitialWiderThanTheWindowCanStillBeDeclined) {
    switchOff({"nq_dialog_ad"});
    // Drawn at a poster's height, this picture comes out wider than the window, which would carry
    // an X on its corner out of reach. The X is therefore held inside the right edge, with 0.1
    // allowed for rounding.
    edit("club_poster.png", "club.png");
    launchIntoHall();
    ASSERT_TRUE(isShown("X"));
    EXPECT_GT(find(picture("club.png"))->box.size.width, kWindowSize.width);
    EXPECT_LE(find("X")->box.farCorner().x, kWindowSize.width + 0.1f);
    tap("X");
    EXPECT_FALSE(isShown("X"));
    EXPECT_THAT(takeShown(), IsEmpty());
}

TEST_F(AdvertisementTest, AnInterstitialWhosePictureIsMissingOrNoPictureIsPassedOver) {
    switchOff({"nq_dialog_ad", "nq_btn_ad"});
    server.serve("/ads/club_poster.png", {.status = 404});
    servePicture("cup_poster.png", true);
    enterWithDocument();
    // One poster failed and the other is held back, so there is nothing to show; the missing one
    // must not leave an empty interstitial with an X.
    wait(1);
    EXPECT_FALSE(isShown("X"));
    servePicture("cup_poster.png");
    awaitPictures({"cup_poster.png"});
    // The turn was not used up while nothing was ready, so the poster appears on this later return
    // in the same run.
    returnToHall();
    EXPECT_TRUE(isShown(picture("cup_poster.png")));

    // A network's sign-in page in its place is not kept, and the next poster takes its turn.
    server.serve("/ads/club_poster.png", {.body = kSignInPage});
    launch();
    awaitDocument();
    // The second request is this run's: the 404 of the first run left no file, so the picture is
    // asked for again.
    ASSERT_TRUE(liveUntil([&] { return server.countRequests("/ads/club_poster.png") == 2; }));
    // The request is counted before its answer is dealt with, so a little time must pass before
    // the folder is looked at.
    live(0.1);
    EXPECT_FALSE(Files::isFile(picture("club_poster.png")));
    enterHall();
    wait(kSettlingSeconds);
    EXPECT_TRUE(isShown(picture("cup_poster.png")));
}

TEST_F(AdvertisementTest, APageOrADamagedFileInPlaceOfAButtonPictureGivesWayToTheNextAdvertisement) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    server.serve("/ads/cup.png", {.body = kSignInPage});
    enterWithDocument();
    awaitPictures({"club.png", "club_down.png", "cup_down.png"});
    ASSERT_TRUE(liveUntil([&] { return server.countRequests("/ads/cup.png") == 1; }));
    live(0.1);
    EXPECT_FALSE(Files::isFile(picture("cup.png")));
    EXPECT_TRUE(isShown(picture("club.png")));

    // One kept before is cast out, and fetched again.
    const std::string whole = readExample("/ads/cup.png");
    // Half of a real PNG under the right name: the file exists, so only decoding it can tell that
    // it is bad.
    ASSERT_TRUE(Files::writeAtomically(picture("cup.png"), whole.substr(0, whole.size() / 2)));
    servePicture("cup.png");
    enterWithDocument();
    // The cup comes first in the list, but its file was removed at the start and the new one is
    // not there yet, so the club is shown.
    EXPECT_TRUE(isShown(picture("club.png")));
    awaitPictures({"cup.png"});
    // Equal byte for byte: a picture that already fits its slot is stored as it came, not encoded
    // anew.
    EXPECT_EQ(Files::read(picture("cup.png")), whole);
    tap(kButtonPlace);
    EXPECT_TRUE(isShown(picture("cup.png")));
    EXPECT_THAT(takeShown(), ElementsAre(kOpensClub));
}

TEST_F(AdvertisementTest, AHugeButtonPictureIsShrunkIntoItsSlotWhichAloneTakesTaps) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    // Shrunk to fit 120 by 120 with the proportions kept: 2000 by 3000 becomes 80 by 120, and 4000
    // by 1000 becomes 120 by 30.
    server.serve("/ads/cup.png", {.body = makePicture(2000, 3000)});
    server.serve("/ads/cup_down.png", {.body = makePicture(4000, 1000)});
    launchIntoHall();
    // Kept as small as they are drawn, so that no later run spends long on them.
    EXPECT_EQ(keptSize("cup.png"), (engine::Size{80, 120}));
    EXPECT_EQ(keptSize("cup_down.png"), (engine::Size{120, 30}));
    launchIntoHall();  // which finds every picture kept, and so begins with the first advertisement
    // It pulses, so its size is known only to a fifth.
    const engine::Rect normal = find(picture("cup.png"))->box;
    // The pulse goes between 0.8 and 1, so the height lies between 96 and 120.
    EXPECT_THAT(normal.size.height, testing::AllOf(testing::Ge(96), testing::Le(120.1)));
    EXPECT_NEAR(normal.size.width, normal.size.height * 2 / 3, 0.1);
    EXPECT_NEAR((normal.center() - kButtonPlace).length(), 0, 0.1);

    tap({40, 1320});
    // 50 to the right is within half of the 120 slot but beyond half of the picture's width, which
    // is at most 40, so the tap must miss.
    tap({kButtonPlace.x + 50, kButtonPlace.y});
    EXPECT_THAT(takeShown(), IsEmpty());
    down(kButtonPlace);
    // The pressed picture has proportions of its own, four to one, and must fit the same slot
    // without being stretched to the shape of the normal one.
    const engine::Rect pressed = find(picture("cup_down.png"))->box;
    EXPECT_LE(pressed.size.width, 120.1);
    EXPECT_NEAR(pressed.size.height, pressed.size.width / 4, 0.1);
    up(kButtonPlace);
    EXPECT_THAT(takeShown(), ElementsAre(kOpensCup));
}

TEST_F(AdvertisementTest, AJpegWithFillBytesBeforeAMarkerIsKeptAndDrawn) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    // The example's picture as a JPEG, with fill bytes before its frame's marker, as the standard allows.
    const engine::TemporaryFolder made;
    const auto example = engine::Bitmap::load(KORVELLO_EXAMPLE_SERVER "/ads/cup.png");
    ASSERT_TRUE(example && example->save(made.getPath() + "cup.jpg", engine::PictureFormat::Jpeg));
    std::string filled = Files::read(made.getPath() + "cup.jpg").value_or("");
    // FF C0 is the marker of a baseline frame. Two more FF bytes go in front of it, so a reader
    // has to skip the fill before it finds the marker's code.
    const auto frame = filled.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    filled.insert(frame, "\xFF\xFF");
    edit("cup.png", "cup.jpg");
    server.serve("/ads/cup.jpg", {.body = filled});

    enterWithDocument();
    awaitPictures({"cup_down.png", "club.png", "club_down.png"});
    // The other pictures are awaited as files, but this one by its request, so that a refusal
    // shows in the comparison below and not as a wait that runs out.
    ASSERT_TRUE(liveUntil([&] { return server.countRequests("/ads/cup.jpg") == 1; }));
    live(0.1);
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole binary file.
    EXPECT_TRUE(Files::read(picture("cup.jpg")) == filled);  // it fits, and so is kept as it came
    enterWithDocument();  // which finds every picture kept, and so begins with the first advertisement
    EXPECT_TRUE(isShown(picture("cup.jpg")));
    live(0.1);
    EXPECT_EQ(server.countRequests("/ads/cup.jpg"), 1);
}

TEST_F(AdvertisementTest, AJpegCutShortIsNotKeptAndIsAskedForAgainAtTheNextStart) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    const std::string whole = makePicture(400, 300, engine::PictureFormat::Jpeg);
    // FF DA starts the scan, and FF C0 the baseline frame, which holds the picture's size.
    const auto scan = whole.find("\xFF\xDA"s);
    const auto frame = whole.find("\xFF\xC0"s);
    ASSERT_TRUE(scan != std::string::npos && frame != std::string::npos);
    // The two bytes behind the marker give the header's length, high byte first, and count
    // themselves. A length of 12 puts the first byte of image data at scan + 2 + 12, and scan.jpg
    // ends 20 bytes after that.
    const auto scanHeader =
        static_cast<unsigned char>(whole[scan + 2]) << 8 | static_cast<unsigned char>(whole[scan + 3]);
    std::string tall = whole;
    // Marker, length and precision take 2 + 2 + 1 bytes, so height and width start at frame + 5.
    // The data still covers only 400 by 300, and the rest would be missing. The s suffix keeps the
    // zero bytes in the string.
    tall.replace(frame + 5, 4, "\x10\x00\x10\x00"s);  // 4096 by 4096
    // Each of which libjpeg decodes with a mere warning, grey where the data stops.
    const std::map<std::string, std::string> cut = {
        {"half.jpg", whole.substr(0, whole.size() / 2)},
        {"scan.jpg", whole.substr(0, scan + 2 + scanHeader + 20)},
        {"tall.jpg", tall},
    };
    edit("cup.png", "half.jpg");
    edit("cup_down.png", "scan.jpg");
    edit("club.png", "tall.jpg");
    for (const auto& [name, bytes] : cut) server.serve("/ads/" + name, {.body = bytes});

    Warnings warnings;
    launch();
    awaitDocument();
    EXPECT_THAT(awaitWarnings(warnings, 3),
                UnorderedElementsAre(origin + "/ads/half.jpg is no picture, and is not kept",
                                     origin + "/ads/scan.jpg is no picture, and is not kept",
                                     origin + "/ads/tall.jpg is no picture, and is not kept"));
    for (const auto& [name, bytes] : cut) EXPECT_FALSE(Files::isFile(picture(name))) << name;

    // One kept as it came, as an older version did, goes at the next start, and each is asked for again.
    ASSERT_TRUE(Files::writeAtomically(picture("half.jpg"), cut.at("half.jpg")));
    for (const auto& [name, bytes] : cut) server.serve("/ads/" + name, {.body = whole});
    launch();
    awaitDocument();
    // Taken before the pictures are awaited: the damaged file has to go during the start itself,
    // and only the one that was on disk earns a warning.
    EXPECT_THAT(warnings.take(), ElementsAre(picture("half.jpg") + " is no picture, and is removed"));
    awaitPictures({"half.jpg", "scan.jpg", "tall.jpg"});
    live(0.1);
    for (const auto& [name, bytes] : cut) {
        // One request in each run, as nothing usable was left from the first.
        EXPECT_EQ(server.countRequests("/ads/" + name), 2) << name;
        // 400 by 300 fitted into 120 by 120 is 120 by 90, so these are the new whole pictures.
        EXPECT_EQ(keptSize(name), (engine::Size{120, 90})) << name;
    }
    EXPECT_THAT(warnings.take(), IsEmpty());
}

TEST_F(AdvertisementTest, ADamagedOrCostlyPictureIsRefusedInMomentsAndHoldsUpNoneBehindIt) {
    switchOff({"nq_dialog_ad"});
    // A text chunk holds a keyword, a zero byte and the text. The s suffix keeps what follows the
    // zero.
    const std::string noted = withChunkBeforeImage(makePicture(400, 300), "tEXt", "Comment\0made for the hall"s);
    std::string overlong = noted;
    // A PNG's signature takes 8 bytes and its IHDR chunk 25, so the next chunk's length stands at
    // 33. It becomes 0x100000, or 1048576 bytes, far more than the file has.
    overlong.replace(33, 4, "\x00\x10\x00\x00"s);
    // Each PNG held its check up for good, and the JPEGs for 30 s and 2.4 s.
    const std::map<std::string, std::string> refused = {
        {"cut.png", noted.substr(0, 41)},  // 8 bytes into its notes
        {"overlong.png", overlong},        // whose notes run past its end
        {"arithmetic.jpg", makeJpeg({.scans = 10'000, .isArithmetic = true})},
        {"huffman.jpg", makeJpeg({.scans = 1'000})},
    };
    edit("cup.png", "cut.png");
    edit("cup_down.png", "overlong.png");
    edit("club.png", "arithmetic.jpg");
    edit("club_down.png", "huffman.jpg");
    for (const auto& [name, bytes] : refused) server.serve("/ads/" + name, {.body = bytes});
    // Held until the others are answered, so that it is checked behind them.
    servePicture("club_poster.png", true);

    Warnings warnings;
    launch();
    awaitDocument();
    // Any count above zero will do here; what matters is that each bad picture has been asked for
    // before the poster is let through.
    ASSERT_TRUE(liveUntil([&] {
        return std::ranges::all_of(refused,
                                   [&](const auto& file) { return server.countRequests("/ads/" + file.first); });
    }));
    // The clock starts with the poster's release, so the limit below measures how long the bad
    // pictures ahead hold it up.
    const auto released = std::chrono::steady_clock::now();
    servePicture("club_poster.png");
    std::vector<std::string> notKept;
    notKept.reserve(refused.size());
    for (const auto& [name, bytes] : refused) {
        notKept.push_back(origin + "/ads/" + name + " is no picture, and is not kept");
    }
    EXPECT_THAT(awaitWarnings(warnings, refused.size()), testing::UnorderedElementsAreArray(notKept));
    awaitPictures({"club_poster.png", "cup_poster.png"});
    EXPECT_LT(std::chrono::steady_clock::now() - released, std::chrono::seconds(8));  // two checks, and its own
    for (const auto& [name, bytes] : refused) EXPECT_FALSE(Files::isFile(picture(name))) << name;

    // Two kept as they came, as an older version kept them, the JPEG no larger than a poster, as a larger one is
    // fetched again unread: each goes at once at the next start, and is asked for again.
    ASSERT_TRUE(Files::writeAtomically(picture("cut.png"), refused.at("cut.png")));
    ASSERT_TRUE(Files::writeAtomically(picture("arithmetic.jpg"),
                                       makeJpeg({.scans = 10'000, .isArithmetic = true, .side = 1024})));
    for (const auto& [name, bytes] : refused) {
        // The extension picks the format, so that each name now gets a sound picture of its own
        // kind.
        const auto format = name.ends_with(".png") ? engine::PictureFormat::Png : engine::PictureFormat::Jpeg;
        server.serve("/ads/" + name, {.body = makePicture(400, 300, format)});
    }
    const auto started = std::chrono::steady_clock::now();
    launch();
    awaitDocument();
    // Only the two files placed on disk are removed; the other two names had nothing kept and go
    // without a warning.
    EXPECT_THAT(warnings.take(), UnorderedElementsAre(picture("cut.png") + " is no picture, and is removed",
                                                      picture("arithmetic.jpg") + " is no picture, and is removed"));
    for (const auto& [name, bytes] : refused) awaitPictures({name});
    // Covers the whole second start: turning down both kept files, and fetching and shrinking four
    // new ones.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    for (const auto& [name, bytes] : refused) EXPECT_EQ(keptSize(name), (engine::Size{120, 90})) << name;
    EXPECT_THAT(warnings.take(), IsEmpty());
}

// Only the time inside stop() is measured. It must not wait until all 10,000 scans have been
// worked through.
TEST_F(AdvertisementTest, ClosingWhileACostlyPictureIsCheckedEndsWithinSeconds) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    edit("club.png", "scans.jpg");
    server.serve("/ads/scans.jpg", {.body = makeJpeg({.scans = 10'000, .isArithmetic = true})});
    const Warnings warnings;  // of the refusal, if it comes in time
    launch();
    awaitDocument();
    ASSERT_TRUE(liveUntil([&] { return server.countRequests("/ads/scans.jpg") == 1; }));
    live(0.2);  // the answer is in, and being checked
    const auto closing = std::chrono::steady_clock::now();
    stop();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(3));
}

TEST_F(AdvertisementTest, EachPictureThatIsNotKeptSaysWhyInOneWarning) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    std::string huge = makePicture(1, 1);
    // Signature, chunk length and chunk type take 8 + 4 + 4 bytes, so the width and height in IHDR
    // start at 16. 0x000186A0 is 100000. The file itself stays tiny, so only the size it states
    // can give it away.
    huge.replace(16, 8, "\x00\x01\x86\xA0\x00\x01\x86\xA0"s);  // 100000 by 100000
    edit("cup.png", "empty.png");
    edit("cup_down.png", "huge.png");
    edit("club.png", "page.png");
    server.serve("/ads/empty.png", {});
    server.serve("/ads/huge.png", {.body = huge});
    server.serve("/ads/page.png", {.body = kSignInPage});

    Warnings warnings;
    launch();
    awaitDocument();
    EXPECT_THAT(awaitWarnings(warnings, 3),
                UnorderedElementsAre(origin + "/ads/empty.png is empty, and is not kept",
                                     origin + "/ads/huge.png is too large a picture, 100000 by 100000, and is not kept",
                                     origin + "/ads/page.png is no picture, and is not kept"));
    // Of the four button pictures only the untouched one remains, and no draft of a refused one
    // lies beside it.
    EXPECT_THAT(filesIn(picture("")), ElementsAre("club_down.png"));
}

TEST_F(AdvertisementTest, APosterIsKeptAtTheHeightAtWhichItIsDrawnAndSoIsAButtonPictureThatItShares) {
    switchOff({"nq_dialog_ad"});
    // The cup's picture now serves a button and a poster at once, and has to be kept large enough
    // for the poster.
    edit("cup_poster.png", "cup.png");
    server.serve("/ads/club_poster.png", {.body = makePicture(4000, 3000)});
    server.serve("/ads/cup.png", {.body = makePicture(2000, 3000)});
    server.serve("/ads/club.png", {.body = makePicture(3000, 3000)});
    // As an older version kept it, whole.
    ASSERT_TRUE(Files::createFolder(picture("")));
    // A file put there beforehand, whole but far larger than a button needs. It is fetched anew,
    // not shrunk in place, which the request count and the comparison at the end confirm.
    ASSERT_TRUE(Files::writeAtomically(picture("club_down.png"), makePicture(3000, 3000)));

    launchIntoHall();
    ASSERT_TRUE(isShown(picture("club_poster.png")));
    const engine::Rect poster = find(picture("club_poster.png"))->box;
    EXPECT_NEAR(poster.size.height, 1067.2, 0.1);
    EXPECT_NEAR(poster.size.width, 1067.2 * 4 / 3, 1);
    // The drawn height of 1067.2 is rounded up to 1068, and the width follows: 1068 * 4 / 3 =
    // 1424. For cup.png it is 1068 * 2 / 3 = 712, where a button alone would have kept 80 by 120.
    EXPECT_EQ(keptSize("club_poster.png"), (engine::Size{1424, 1068}));
    EXPECT_EQ(keptSize("cup.png"), (engine::Size{712, 1068}));
    EXPECT_EQ(keptSize("club.png"), (engine::Size{120, 120}));
    EXPECT_EQ(server.countRequests("/ads/club_down.png"), 1);
    EXPECT_TRUE(Files::read(picture("club_down.png")) == readExample("/ads/club_down.png"));
}

TEST_F(AdvertisementTest, AButtonLetsGoOfItsPicturesWhenItMovesOnAndWhenItGoes) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    // Reduces the use counts to pictures in the download folder, keyed by bare file name, and
    // checks on the way that whatever is counted as held is also in the texture cache.
    const auto heldPictures = [&] {
        std::map<std::string, int> held;
        for (const auto& [path, count] : NqTextureManager::getInstance()->getUseCounts()) {
            if (path.starts_with(picture(""))) held[path.substr(picture("").size())] = count;
        }
        for (const auto& [path, count] : held) {
            EXPECT_TRUE(engine::TextureCache::getInstance()->contains(picture(path))) << path;
        }
        return held;
    };
    const auto isCached = [&](const char* name) {
        return engine::TextureCache::getInstance()->contains(picture(name));
    };

    launchIntoHall();
    launchIntoHall();  // which finds every picture kept, and so begins with the first advertisement
    EXPECT_THAT(heldPictures(), ElementsAre(Pair("cup.png", 1), Pair("cup_down.png", 1)));
    tap(kButtonPlace);
    EXPECT_THAT(heldPictures(), ElementsAre(Pair("club.png", 1), Pair("club_down.png", 1)));
    // Moving on must drop the old pair from the cache too, not only lower its count.
    EXPECT_FALSE(isCached("cup.png") || isCached("cup_down.png"));
    returnToHall();
    EXPECT_THAT(heldPictures(), ElementsAre(Pair("club.png", 1), Pair("club_down.png", 1)));

    // An empty scene takes the hall away, and the wait lets the change happen before the counts
    // are read. The button has to give its pictures back as it goes.
    engine::replaceScene(engine::create<engine::Scene>());
    wait(0.1);
    EXPECT_THAT(heldPictures(), IsEmpty());
    EXPECT_FALSE(isCached("club.png") || isCached("club_down.png"));
}

TEST_F(AdvertisementTest, APictureWhoseWriteIsCutOffLeavesNothingUnderItsName) {
    switchOff({"nq_dialog_ad", "nq_insterstitial_ad"});
    const std::vector<std::string> names = {"cup.png", "cup_down.png", "club.png", "club_down.png"};
    launch();
    {
        // Half the size of a whole picture, so a write breaks off in the middle, as on a full
        // disk. The limit ends with this block, which lets the later launch write normally.
        const FileSizeLimit fullDisk(readExample("/ads/cup.png").size() / 2);
        std::string errors;
        // Each picture is done when it is either a file or named in a logged error. Errors are
        // gathered in a string because they come in over several rounds.
        ASSERT_TRUE(repeatUntil(engine::runPostedTasks, [&] {
            for (const auto& error : takeLoggedErrors()) errors += error + "\n";
            return std::ranges::all_of(names, [&](const std::string& name) {
                return Files::isFile(picture(name)) || errors.find("cannot write " + picture(name)) != errors.npos;
            });
        }));
    }
    EXPECT_THAT(filesIn(picture("")), IsEmpty());
    enterHall();
    EXPECT_FALSE(isShown(picture("cup.png")) || isShown(picture("club.png")));

    // The failed writes left nothing that could pass for a kept picture, so this run fetches them
    // again and a button appears.
    launchIntoHall();
    EXPECT_TRUE(isShown(picture("cup.png")) || isShown(picture("club.png")));
}

TEST_F(AdvertisementTest, TheDraftOfAPictureWhoseWriterWasKilledIsClearedInTheNextRun) {
    launchIntoHall();
    const std::set<std::string> kept = filesIn(picture(""));
    // Two button advertisements with two pictures each, and two posters.
    ASSERT_EQ(kept.size(), 6);

    // A writer that dies in the middle, as under a kill: the signal of the file-size limit ends it.
    constexpr int kKilled = 86;
    const std::string bytes = readExample("/ads/club.png");
    // Must come before fork(): the child gets only the calling thread, and a lock held by any
    // other would stay locked in it.
    stop();
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Going past the limit raises SIGXFSZ. _Exit runs no destructors or exit handlers, so
        // nothing tidies up the draft, just as under a kill.
        std::signal(SIGXFSZ, [](int) { std::_Exit(kKilled); });
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes.size() / 2;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Writes the club's bytes over the cup's file, so the comparison below can tell the old
        // content from the new.
        Files::writeAtomically(picture("cup.png"), bytes);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled);
    EXPECT_EQ(Files::read(picture("cup.png")), readExample("/ads/cup.png"));
    // The one file more is the draft that the dead writer left.
    ASSERT_EQ(filesIn(picture("")).size(), kept.size() + 1);

    launch();
    awaitDocument();
    // The same set as before: the draft is gone by the time the document is in, and no kept
    // picture went with it.
    EXPECT_EQ(filesIn(picture("")), kept);
}

}  // namespace
