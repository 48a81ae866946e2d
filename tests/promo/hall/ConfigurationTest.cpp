// What the document, its overrides and a bad server make of the hall.
#include "engine/core/MainThread.h"
#include "host/HostCallbacks.h"
#include "promo/NqConfigManager.h"
#include "promo/hall/PromoTest.h"
#include "support/Warnings.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Each test sets the channel, version, origin or document first and launches afterwards, because
// only a launch hands these to the program.
class ConfigurationTest : public PromoTest {
protected:
    std::vector<std::string> optionalButtons() const {
        std::vector<std::string> shown;
        for (const char* name : {"btn_more", "btn_rate", "btn_share", "freegold_icon"}) {
            if (isShown(name + std::string(".png"))) shown.emplace_back(name);
        }
        // Either picture counts as the one entry, so the result does not depend on which of the
        // two is up.
        if (isShown(picture("cup.png")) || isShown(picture("club.png"))) shown.emplace_back("advertisement");
        return shown;
    }

    /// Enough games for both of the example's prompts to fall due.
    static int countPromptsOfTenGames() {
        int prompts = 0;
        for (int game = 0; game < 10; ++game) prompts += NqConfigManager::getInstance()->gameOverAndCheck();
        return prompts;
    }

    // Passes the logo itself, so it must follow a bare `launch`, not `launchIntoHall`. The second
    // tap puts the sound button back, as a later call begins by looking for `btn_sound_open.png`
    // again.
    void expectPlainHall() {
        enterHall();
        wait(1);
        EXPECT_THAT(optionalButtons(), IsEmpty());
        EXPECT_EQ(countPromptsOfTenGames(), 0);
        EXPECT_THAT(takeShown(), IsEmpty());
        EXPECT_FALSE(HostCallbacks::isInReview());
        tap("btn_sound_open.png");
        EXPECT_TRUE(isShown("btn_sound_close.png"));
        tap("btn_sound_close.png");
    }
};

TEST_F(ConfigurationTest, TheHallsButtonsFollowTheDocument) {
    launchIntoHall();
    EXPECT_THAT(optionalButtons(), ElementsAre("btn_more", "btn_rate", "btn_share", "freegold_icon", "advertisement"));
    // Drops what entering the hall showed, so that the two taps alone account for the calls
    // expected below.
    takeShown();
    tap("btn_more.png");
    tap("freegold_icon.png");
    EXPECT_THAT(takeShown(),
                ElementsAre("openWebUrl(https://korvello.example/more)", "showInterstitialByAdShowType(2)"));

    // Nothing of it is kept for a run without a server.
    origin.clear();
    launch();
    expectPlainHall();
    // The one request is the first run's; the run with the cleared origin added none.
    EXPECT_EQ(server.countRequests(kDocumentPath), 1);
}

TEST_F(ConfigurationTest, AChannelOverridesOnlyWhatItNames) {
    channel = "kiosk";
    launchIntoHall();
    EXPECT_THAT(optionalButtons(), ElementsAre("btn_more", "btn_share"));
    // The returned count is not needed here, as the dialogs themselves are checked: one for rating
    // and one for sharing.
    countPromptsOfTenGames();
    EXPECT_THAT(takeShown(), ElementsAre(StartsWith("showWebDialog("), StartsWith("showShareDialog(")));
}

TEST_F(ConfigurationTest, TheVersionUnderReviewPromotesNothingAndFetchesNoPicture) {
    version = "1.2.0";
    // Announcing 2.0.0 makes 1.2.0 an outdated version, which would otherwise be told so on
    // entering the hall. The empty `takeShown` below thus covers the update notice as well as the
    // advertisements.
    edit(R"("update_version": "1.0.0")", R"("update_version": "2.0.0")");
    launchIntoHall();
    returnToHall();
    // Gives a stray picture request the time to reach the server before the requests are counted.
    live(0.1);

    EXPECT_TRUE(HostCallbacks::isInReview());
    EXPECT_THAT(optionalButtons(), ElementsAre("btn_rate", "freegold_icon"));
    EXPECT_EQ(countPromptsOfTenGames(), 0);
    EXPECT_THAT(takeShown(), IsEmpty());
    EXPECT_EQ(server.countRequests("/ads/cup.png") + server.countRequests("/ads/cup_poster.png"), 0);
}

TEST_F(ConfigurationTest, GoogleNeverPromptsButStillAdvertises) {
    channel = "google";
    // The document asks for sharing in both places, so the missing share button and the absent
    // prompts are due to the channel, not to the settings.
    overrideWith(R"("share_setting": {"is_share_enable": true}, "channel_setting": {"is_show_share_btn": true})");
    launchIntoHall();

    EXPECT_FALSE(HostCallbacks::isInReview());
    EXPECT_THAT(optionalButtons(), ElementsAre("btn_rate", "freegold_icon", "advertisement"));
    EXPECT_EQ(countPromptsOfTenGames(), 0);
    EXPECT_THAT(takeShown(), ElementsAre(HasSubstr("Korvello Cup")));
}

TEST_F(ConfigurationTest, AnOlderVersionIsToldAtEveryEntryInPlaceOfAdvertisements) {
    const std::string notice =
        "showWebDialog(Korvello 1.0.0 is here, with all seven games., https://korvello.example/download, ";
    version = "0.9.12";
    launchIntoHall();
    returnToHall();
    // One notice for each of the two entries and nothing else: `ElementsAre` would fail on an
    // advertisement among them. The notices differ by channel only in their last argument, which
    // is true for the kiosk below.
    EXPECT_THAT(takeShown(), ElementsAre(notice + "false)", notice + "false)"));
    EXPECT_FALSE(isShown("X"));

    channel = "kiosk";
    launchIntoHall();
    EXPECT_THAT(takeShown(), ElementsAre(notice + "true)"));
}

TEST_F(ConfigurationTest, ABadServerLeavesTheDefaultsAndIsNotAskedAgain) {
    // The answers with status 404 and 500 carry the whole document, so a program that read the
    // body in spite of the status would show the document's buttons and fail `expectPlainHall`.
    // The others arrive broken off, as half a document, or empty.
    const LoopbackServer::Answer answers[] = {
        {.body = document, .status = 404},
        {.body = document, .status = 500},
        {.body = document, .isCutShort = true},
        {.body = document.substr(0, document.size() / 2)},
        {},
    };
    // The warnings are collected from before the launch, and the first one tells that the failure
    // has been dealt with. Only then is the same address given again, which must lead to no second
    // request.
    const auto expectFailure = [this] {
        Warnings warnings;
        launch();
        EXPECT_TRUE(repeatUntil(engine::runPostedTasks, [&] { return !warnings.take().empty(); }));
        live(0.1);
        NqConfigManager::getInstance()->initWithConfigUrl(origin + kDocumentPath);
        expectPlainHall();
    };

    int runs = 0;
    for (const auto& answer : answers) {
        SCOPED_TRACE(runs);
        server.serve(kDocumentPath, answer);
        expectFailure();
        // Requests add up over the runs, so after the third answer the count must be 3. A repeat
        // within a run would make it 4.
        EXPECT_EQ(server.countRequests(kDocumentPath), ++runs);
    }
    // No server counts requests at this origin, so only the warning and the plain hall are
    // checked.
    origin = LoopbackServer::kRefusingOrigin;
    expectFailure();
}

TEST_F(ConfigurationTest, ASilentServerHoldsUpNeitherPlayingNorQuitting) {
    server.serve(kDocumentPath, {.body = document, .isHeld = true});
    launch();
    // The request must have arrived before the hall is tried, or the test could pass without one
    // being under way.
    ASSERT_TRUE(liveUntil([this] { return server.countRequests(kDocumentPath) == 1; }));
    expectPlainHall();

    // Far below the read time-out, which is what waiting for the request would take.
    const auto start = std::chrono::steady_clock::now();
    stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(ConfigurationTest, AnotherAddressIsRememberedButNotRequestedWhileOneIsUnderWay) {
    launch();
    auto* config = NqConfigManager::getInstance();
    // This comes straight after the launch, while the document's request is still unanswered, so
    // the address is only noted.
    config->initWithConfigUrl(origin + "/second");
    awaitDocument();
    EXPECT_EQ(config->getConfigUrl(), origin + "/second");

    // Nothing is under way any more, yet the address already noted is not requested when it is
    // given again. A new one is.
    config->initWithConfigUrl(origin + "/second");
    config->initWithConfigUrl(origin + "/third");
    ASSERT_TRUE(liveUntil([this] { return server.countRequests("/third") == 1; }));
    EXPECT_EQ(server.countRequests("/second"), 0);
}

}  // namespace
