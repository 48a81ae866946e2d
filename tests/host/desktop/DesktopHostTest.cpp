#include "host/desktop/DesktopHost.h"
#include "promo/NqConfigManager.h"
#include "screens/ScreenTest.h"
#include "shared/NqPlatformHandler.h"
#include "shared/Settings.h"
#include "shared/Texts.h"
#include "shell/HallScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kPanel = "desktop_panel.png";
constexpr const char* kUrl = "https://korvello.example/new";

class DesktopHostTest : public ScreenTest {
protected:
    DesktopHostTest() {
        // Builds a function that notes its text in the given member list and then answers with the
        // flag. The flag is read at each call, so a change also affects functions made earlier.
        const auto noteIn = [this](std::vector<std::string>& list) {
            return [this, &list](const std::string& text) {
                list.push_back(text);
                return isDesktopWorking;
            };
        };
        Host::install(std::make_unique<DesktopHost>(
            Desktop{.openInBrowser = noteIn(opened), .copyToClipboard = noteIn(copied), .quit = [this] { ++quits; }}));
        // The rewards are small and different, 30 and 5, so the coins shown tell which of them was
        // paid.
        NqConfigManager::getInstance()->applyDocument(
            R"({"comment_setting": {"comment_reward": 30}, "share_setting": {"share_reward_count": 5}})");
        enterHall();
    }

    // Gives an empty box when nothing of that name is shown, so that a check fails instead of
    // throwing.
    Rect boxOf(std::string_view name) const { return find(name).value_or(ShownNode{}).box; }
    /// The topmost node whose name starts so.
    ShownNode startingWith(std::string_view start) const {
        ShownNode found;
        for (const ShownNode& node : dump()) {
            // There is no early exit, because a later match lies above an earlier one. Without a
            // match the node stays empty.
            if (node.name.starts_with(start)) found = node;
        }
        return found;
    }

    std::vector<std::string> opened;
    std::vector<std::string> copied;
    int quits = 0;
    bool isDesktopWorking = true;
};

TEST_F(DesktopHostTest, TheBackKeyInTheHallAsksBeforeItQuits) {
    back();
    // A tap that got through to the hall would change this button's picture to
    // btn_sound_close.png.
    tap("btn_sound_open.png");
    EXPECT_TRUE(isShown("btn_sound_open.png")) << "the dialog is modal";
    back();
    EXPECT_FALSE(isShown(kPanel));

    back();
    tap("Stay");
    EXPECT_FALSE(isShown(kPanel));
    EXPECT_EQ(quits, 0);
    back();
    tap("Quit");
    EXPECT_EQ(quits, 1);
}

TEST_F(DesktopHostTest, RatingAndSharingPayOnceAndOnlyWhenTheyWereDone) {
    // Coins carry over from one case to the next: 100 + 30 = 130 for rating, then 130 + 5 = 135
    // for sharing.
    const std::tuple<std::function<void()>, const char*, const char*, const char*> cases[] = {
        {[] { NqPlatformHandler::showCommentDialog("Like it?"); }, "Rate", "100", "130"},
        {[] { NqPlatformHandler::showShareDialog("Play!", kUrl); }, "Copy link", "130", "135"},
    };
    for (const auto& [ask, yes, coinsBefore, coinsAfter] : cases) {
        ask();
        tap("Later");
        // The desktop now reports failure, so agreeing must leave the coins as they were.
        isDesktopWorking = false;
        ask();
        tap(yes);
        EXPECT_TRUE(isShown(coinsBefore));

        isDesktopWorking = true;
        ask();
        // The second request must neither stack another panel nor pay again: after one tap the
        // panel is gone and one reward has been added.
        ask();  // most games report their end twice
        tap(yes);
        EXPECT_TRUE(isShown(coinsAfter));
        EXPECT_FALSE(isShown(kPanel));
    }
    NqPlatformHandler::simpleShareGame("link");
    EXPECT_TRUE(isShown("135")) << "the hall's own button pays nothing";
    // Two entries each, one from the failed attempt and one from the successful one. Turning the
    // dialog down adds none.
    EXPECT_THAT(opened, ElementsAre(Settings::getStoreUrl(), Settings::getStoreUrl()));
    const std::string invitation = std::string("Play!\n") + kUrl;
    EXPECT_THAT(copied, ElementsAre(invitation, invitation, "link"));
}

TEST_F(DesktopHostTest, AForcedDialogCannotBeDismissedIntoTheGame) {
    NqPlatformHandler::showWebDialog("Update", kUrl, true);
    // A later dialog that may be dismissed must not take the place of the forced one. The single
    // opened address at the end belongs to the first.
    NqPlatformHandler::showWebDialog("Advertisement", "https://other.example/", false);
    // The dialog has to survive a change of scene, and then the back key and both of its own
    // buttons. The sound button's unchanged picture shows that the hall below still gets no touch.
    replaceScene(create<HallScene>());
    back();
    tap("Open");
    tap("Quit");
    tap("btn_sound_open.png");
    EXPECT_TRUE(isShown("Update") && isShown("btn_sound_open.png"));
    EXPECT_THAT(opened, ElementsAre(kUrl));
    EXPECT_EQ(quits, 1);
}

TEST_F(DesktopHostTest, TheUpdateNoticeIsToldFromAnAdvertisement) {
    NqConfigManager::getInstance()->applyDocument(R"({"in_review_version": "0.1", "update_setting": {
        "is_update_enable": true, "update_version": "99.0", "update_msg": "Version 99 is out.", "update_url": "https://korvello.example/new"}})");
    const auto shows = [this](std::string_view titleKey, std::string_view emblem) {
        return isShown(localText(titleKey)) && isShown(emblem);
    };
    replaceScene(create<HallScene>());
    wait(1);
    EXPECT_TRUE(isShown("Version 99 is out."));
    EXPECT_TRUE(shows("desktop_update_title", "desktop_update.png"));
    EXPECT_FALSE(isShown(localText("desktop_web_title")) || isShown("desktop_web.png"));
    tap("Later");

    // The text is the same as in the notice above and only the address differs, so the message
    // can't be what marks a dialog as an update.
    NqPlatformHandler::showWebDialog("Version 99 is out.", "https://other.example/", false);
    wait(1);
    EXPECT_TRUE(shows("desktop_web_title", "desktop_web.png"));
    EXPECT_FALSE(isShown(localText("desktop_update_title")) || isShown("desktop_update.png"));
}

TEST_F(DesktopHostTest, OnlyWebAddressesAreOpened) {
    using namespace std::string_literals;
    for (const std::string& url : {""s, "http://"s, "file:///etc/passwd"s, "--help"s, " http://a"s, "httpx://a"s,
                                   "javascript://http://a"s, "http://a\nb"s, "http://a\0b"s, "\xff"s}) {
        NqPlatformHandler::openWebUrl(url);
    }
    // The dialog's button must refuse a bad address just as the direct call does, and the notice
    // of failure may stand on the screen only once.
    NqPlatformHandler::showWebDialog("Look", "/bin/sh", false);
    tap("Open");
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(countShown(localText("desktop_open_failed")), 1);

    // The scheme counts in capitals too, and the address is passed on unchanged, with its
    // character outside ASCII.
    NqPlatformHandler::openWebUrl("HTTP://a/棋?b=1");
    EXPECT_THAT(opened, ElementsAre("HTTP://a/棋?b=1"));
}

TEST_F(DesktopHostTest, AnyTextStaysOnItsPanelAndWhatIsLongScrolls) {
    // Two opposite corners are enough to place an upright rectangle inside another.
    const auto isWithin = [](Rect inner, Rect outer) {
        return outer.contains(inner.origin) && outer.contains(inner.farCorner());
    };
    // The endings try a byte that is not valid UTF-8 beside a percent sign and a tab, a long word
    // without a place to break, and a run of empty lines.
    for (const std::string& rest : {std::string("🎲 %s\xff\t"), std::string(120, 'W'), std::string(5, '\n') + "end"}) {
        NqPlatformHandler::showWebDialog("News:" + rest, kUrl, false);
        wait(1);
        EXPECT_TRUE(isWithin(startingWith("News:").box, boxOf(kPanel)));
        back();
        NqPlatformHandler::showToast("Toast:" + rest);
        EXPECT_TRUE(isWithin(startingWith("Toast:").box, startingWith("desktop_toast_").box));
    }

    NqPlatformHandler::showWebDialog("News:" + std::string(1'000'000, 'x'), kUrl, false);
    wait(1);
    const Rect before = startingWith("News:").box;
    // Heights grow upwards, so this keeps the top of the text below the emblem even when a million
    // characters have to fit.
    EXPECT_LT(before.farCorner().y, boxOf("desktop_web.png").origin.y);
    const Vec2 middle = boxOf(kPanel).center();
    // Dragging by 100 must move the text by more than 50, which leaves room for the part of the
    // drag that only starts the scrolling.
    drag(middle, middle + Vec2{0, 100});
    EXPECT_GT(startingWith("News:").box.origin.y, before.origin.y + 50);
    tap("Later");
    EXPECT_FALSE(isShown(kPanel));
}

TEST_F(DesktopHostTest, ToastsMakeRoomForEachOtherTakeNoTouchAndGoAway) {
    // The repeated "three" moves to the newest place instead of appearing twice. From top to
    // bottom this leaves "two", "four", "three", with "one" pushed out.
    for (const char* text : {"one", "two", "three", "four", "three"}) NqPlatformHandler::showToast(text);
    EXPECT_FALSE(isShown("one"));
    EXPECT_EQ(countShown("three"), 1);
    EXPECT_GT(boxOf("two").origin.y, boxOf("four").farCorner().y);
    EXPECT_GT(boxOf("four").origin.y, boxOf("three").farCorner().y);

    tap("btn_sound_open.png");
    EXPECT_TRUE(isShown("btn_sound_close.png") && isShown("three"));
    wait(3);
    // The toasts must be removed from the overlay and not merely be invisible.
    EXPECT_THAT(Stage::getInstance()->getOverlay()->getChildren(), IsEmpty());
}

TEST_F(DesktopHostTest, ItAnswersFromTheSettingsAndHasNoAdvertisements) {
    setenv("KORVELLO_CHANNEL", "google", true);
    EXPECT_EQ(NqPlatformHandler::getChannelId(), "google");
    // The environment outlives the test, so the variable must not stay set for the next one.
    unsetenv("KORVELLO_CHANNEL");
    EXPECT_FALSE(NqConfigManager::getInstance()->getIsInReview()) << "the version is not the one reviewed by default";
    EXPECT_FALSE(NqPlatformHandler::showInterstitialByAdShowType(0));
}

}  // namespace
