/*
 * Checks what the platform calls give back when the host answers null and when there is none, and
 * which calls reach the host at all if their texts are empty.
 */
#include "shared/Host.h"
#include "shared/NqPlatformHandler.h"
#include "support/EngineTest.h"

namespace {

/// Has every method, and answers each with null.
struct NullHost : Host {
    std::optional<Value> call(const Method&, const Arguments&) override {
        ++callCount;
        return std::monostate();
    }
    int callCount = 0;
};

class NqPlatformHandlerTest : public EngineTest {
protected:
    // The installed pointer owns the host; the member only reads its call count, so it must not be
    // used after a restart.
    NqPlatformHandlerTest() { Host::install(std::unique_ptr<Host>(host)); }

    NullHost* host = new NullHost;
};

TEST_F(NqPlatformHandlerTest, NullAnswersAndThenNoHostGiveTheFallBacks) {
    EXPECT_EQ(NqPlatformHandler::getAppVersion(), "");
    EXPECT_EQ(NqPlatformHandler::getChannelId(), "marlwick");

    // The restart leaves no host. The version then falls back to 1.0.0, whereas a null answer gave
    // an empty text.
    restart();
    EXPECT_EQ(NqPlatformHandler::getAppVersion(), "1.0.0");
    EXPECT_EQ(NqPlatformHandler::getChannelId(), "marlwick");
    EXPECT_FALSE(NqPlatformHandler::showInterstitialByAdShowType(1));
}

TEST_F(NqPlatformHandlerTest, OnlyRatingAndSharingHoldBackEmptyTexts) {
    NqPlatformHandler::showCommentDialog("");
    NqPlatformHandler::simpleShareGame("");
    // One empty argument of the two is enough to hold the call back.
    NqPlatformHandler::showShareDialog("text", "");
    NqPlatformHandler::showShareDialog("", "url");
    EXPECT_EQ(host->callCount, 0);

    NqPlatformHandler::showToast("");
    NqPlatformHandler::openWebUrl("");
    NqPlatformHandler::showWebDialog("", "", false);
    EXPECT_EQ(host->callCount, 3);
}

}  // namespace
