/*
 * Drives the hall as a player would, by taps, drags and waiting on the virtual clock, and reads
 * the result from the nodes shown, the sounds started and the calls made to the host. Restarts
 * between steps show what has reached the store, and moving the virtual time on by a day shows
 * what begins afresh. The award tests share a starting balance of 100 coins, and each expected
 * balance follows from the awards before it.
 */
#include <climits>

#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "promo/NqConfigManager.h"
#include "screens/ScreenTest.h"
#include "shared/JavaMethods.h"
#include "shared/NqTools.h"
#include "shared/Texts.h"
#include "shell/BoardPlayerData.h"
#include "shell/GameLogic.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kMusic = "res/hall/sounds/bgm_hall.mp3";
constexpr const char* kClick = "res/hall/sounds/effect_button.wav";
constexpr int kSecondsADay = 24 * 60 * 60;

/// A host whose only talent is to show an advertisement whenever it is asked for one.
struct AdvertisingHost : Host {
    std::optional<Value> call(const Method& method, const Arguments&) override {
        // No value means that the call is not answered, which is what every other method gets.
        return method == java::kShowInterstitial ? std::optional<Value>(true) : std::nullopt;
    }
};

class Hall : public ScreenTest {
protected:
    /// The games in the grid, row by row.
    std::string shownGames() const {
        std::string names;
        for (const ShownNode& node : dump()) {
            if (node.name.starts_with("icon_") && node.name != "icon_coin.png") {
                // Cuts off the 5 characters of "icon_" and the 4 of ".png": "icon_halma.png" has
                // 14, and the 5 left are "halma".
                names += node.name.substr(5, node.name.size() - 9) + " ";
            }
        }
        return names;
    }

    /// Starts again on a store that holds these values.
    void relaunchWith(std::initializer_list<std::pair<const char*, int>> values) {
        for (const auto& [key, value] : values) Store::getInstance()->setInt(key, value);
        // The values must be flushed before the relaunch, since a start finds only what was
        // flushed.
        Store::getInstance()->flush();
        relaunch();
    }
};

TEST_F(Hall, FromTheLogoThroughTabsScrollingAndTheSoundSwitch) {
    // The logo gives way to the hall between 1.9 and 2.1 seconds.
    wait(1.9);
    EXPECT_TRUE(isShown("res/logo.png"));
    wait(0.2);
    ASSERT_TRUE(isInHall());
    EXPECT_THAT(takeSounds(), ElementsAre(kMusic));
    EXPECT_EQ(shownGames(), "gomoku halma ludo reversi cnchess tetris sudoku ");
    EXPECT_FALSE(isShown("freegold_icon.png") || isShown("btn_more.png") || isShown("btn_share.png"));

    tap("btnstr_casual_en.png");
    EXPECT_EQ(shownGames(), "tetris sudoku ");
    EXPECT_EQ(countShown("hall_line.png"), 2);
    tap("btnstr_chess_en.png");
    // The second tap falls on the tab that is already chosen, and must leave it chosen.
    tap("btnstr_chess_en.png");
    EXPECT_EQ(shownGames(), "gomoku halma ludo reversi cnchess ");
    EXPECT_EQ(countShown("btn_toggle_down.png"), 1);

    // Drops the sounds of the tabs, so that the check after the drag sees only its own.
    takeSounds();
    // A missing icon gives an empty box at zero, so the comparison after the drag fails instead of
    // reading an empty optional.
    const Vec2 icon = find("icon_halma.png").value_or(ShownNode{}).box.center();
    drag(icon, icon + Vec2{0, -60});
    EXPECT_LT(find("icon_halma.png").value_or(ShownNode{}).box.center().y, icon.y - 20);
    wait(1);
    EXPECT_EQ(runningScene()->getChildren().size(), 1U) << "a drag opens nothing";
    EXPECT_THAT(takeSounds(), IsEmpty());

    tap("btn_sound_open.png");
    // The click is heard because the sound is still on when the button is pressed. Switching on
    // again below gives the music without a click.
    EXPECT_THAT(takeSounds(), ElementsAre(kClick));
    relaunch();
    EXPECT_THAT(takeSounds(), IsEmpty());
    tap("btn_sound_close.png");
    EXPECT_THAT(takeSounds(), ElementsAre(kMusic));

    back();
    EXPECT_EQ(takeHostCallCount("showExitView"), 1);
}

TEST_F(Hall, EachOfTheDaysFiveAwardsIsPaidOnceAcrossRestarts) {
    enterHall();
    int coins = 100;
    // The seconds to wait and the coins then paid. The five awards add up to 200, so the balance
    // ends at 300.
    for (const auto& [seconds, award] : {std::pair{300, 20}, {900, 30}, {1800, 40}, {3600, 50}, {7200, 60}}) {
        EXPECT_TRUE(isShown(NqTools::secondToStr(seconds)));
        // One second short of the end a tap must pay nothing; the next second makes the award due.
        wait(seconds - 1);
        tap("gift_icon.png");
        EXPECT_FALSE(isShown("alert_dot.png"));
        EXPECT_TRUE(isShown(std::to_string(coins))) << "not due yet";

        wait(1);
        EXPECT_TRUE(isShown("alert_dot.png"));
        tap("gift_icon.png");
        EXPECT_THAT(takeSounds(), Contains("res/hall/sounds/effect_signaward_coin.mp3"));
        coins += award;
        EXPECT_TRUE(isShown(std::to_string(coins)));
        // The award of 60 is the day's last, and the gift goes with it.
        EXPECT_EQ(isShown("gift_icon.png"), award != 60);

        // The relaunch must neither lose the coins nor offer the same award again; the next round
        // then expects its countdown at full length.
        relaunch();
        EXPECT_TRUE(isShown(std::to_string(coins)));
        EXPECT_FALSE(isShown("alert_dot.png"));
    }
    wait(2);
    EXPECT_FALSE(isShown("gift_icon.png") || isShown("value_panel.png") || isShown("alert_dot.png"));

    settings.virtualTime = kFixedNoon + kSecondsADay;
    relaunch();
    EXPECT_TRUE(isShown("300") && isShown("05:00"));
    // Of the 25 seconds 20 were stored, at the second ten-second mark, so 300 - 20 = 280 seconds
    // are left, or 04:40.
    wait(25);
    relaunch();
    EXPECT_TRUE(isShown("04:40")) << "the countdown is stored every ten seconds";
}

TEST_F(Hall, AClaimStartsOneCountdownWhetherOrNotTheLastHasStopped) {
    enterHall();
    // After 5.5 seconds a single countdown from 15:00 has ticked five times and shows 14:55, where
    // two at once would show 14:50. The half second keeps the check away from a tick.
    for (const auto& [seconds, shown] : {std::pair{300, "14:55"}, {900, "29:55"}}) {
        wait(seconds);  // the second time, five seconds longer than is needed
        tap("gift_icon.png");
        wait(5.5);
        EXPECT_TRUE(isShown(shown));
    }
}

TEST_F(Hall, AdvertisementAwardsAreStoredAtOnceAndRunOutAfterTen) {
    // The configuration is applied before the hall is entered, so that the hall shows the button.
    // The restart comes first and works like a kill, so an earlier award counts only if it was
    // stored at once.
    const auto startAndAskForCoins = [this](bool hasAdvertisement) {
        restart();
        NqConfigManager::getInstance()->applyDocument(R"({"channel_setting": {"is_show_free_gold_btn": true}})");
        enterHall();
        if (hasAdvertisement) Host::install(std::make_unique<AdvertisingHost>());
        tap("freegold_icon.png");
    };
    startAndAskForCoins(false);
    EXPECT_TRUE(isShown("100")) << "no advertisement, no award";

    // Three awards of 30, three of 20 and four of 10 make ten, 190 coins in all. The eleventh
    // request leaves the balance at 290.
    for (const int balance : {130, 160, 190, 210, 230, 250, 260, 270, 280, 290, 290}) {
        startAndAskForCoins(true);
        EXPECT_TRUE(isShown(std::to_string(balance)));
    }
    startAndAskForCoins(false);
    EXPECT_TRUE(isShown(localText("lack_ad_info")));

    // A new day begins with the first award again: 290 + 30 = 320.
    settings.virtualTime = kFixedNoon + kSecondsADay;
    startAndAskForCoins(true);
    EXPECT_TRUE(isShown("320"));
}

TEST_F(Hall, StoredValuesOutOfRangeAreClampedAndTheBalanceNeverOverflows) {
    enterHall();
    // Today's date as the game itself stored it. It goes back in with the bad values, so that the
    // advertisement awards are not begun afresh, which would hide the -3.
    const int today = Store::getInstance()->getInt("boarddnfi231ds");
    relaunchWith({{"boardssdfnik32ls", INT_MAX - 5},
                  {"boardndkksn3231", -7},
                  {"boardsdfsdfki32kksii", -1},
                  {"djfhakhakgak2hd", today},
                  {"dafkanadmdl", -3}});
    // The three negative values are reported and read as 0; the balance, though close to the
    // limit, is valid.
    EXPECT_EQ(takeLoggedErrors().size(), 3U);
    EXPECT_EQ(BoardPlayerData::getInstance()->getAdAward(), 30);
    tap("gift_icon.png");
    // The first award is due at once. Its 20 coins would pass INT_MAX by 15, so the balance stops
    // there, and the second countdown starts at 15:00.
    EXPECT_TRUE(isShown(std::to_string(INT_MAX)) && isShown("15:00"));

    relaunchWith({{"boardssdfnik32ls", -1}, {"boardndkksn3231", 99}});
    EXPECT_EQ(takeLoggedErrors().size(), 2U);
    GameLogic::getInstance()->addPlayerMoney(-10);
    // A negative balance reads as 0, and taking 10 away leaves it there. The 99 counts as all
    // awards paid, so no gift is shown.
    EXPECT_TRUE(isShown("0"));
    EXPECT_FALSE(isShown("gift_icon.png"));
}

TEST_F(Hall, AFinishedGameIsCountedAndAsksForAnInterstitialOnlyWhileTheyAreWanted) {
    GameLogic::getInstance()->gameOverHandler();
    EXPECT_EQ(takeHostCallCount(java::kShowInterstitial.name), 1);

    Store::getInstance()->setBool("dafajjeiij39x0jdu", false);
    // An empty list still flushes, which keeps the setting made above through the relaunch.
    relaunchWith({});
    GameLogic::getInstance()->gameOverHandler();
    EXPECT_EQ(takeHostCallCount(java::kShowInterstitial.name), 0);
    EXPECT_EQ(Store::getInstance()->getInt("nqgamecdkaljfa160907"), 4) << "two starts and two games";
}

TEST_F(Hall, MusicPausesInTheBackground) {
    enterHall();
    getApplication().onEnterBackground();
    EXPECT_FALSE(Audio::getInstance()->isMusicPlaying());
    getApplication().onEnterForeground();
    EXPECT_TRUE(Audio::getInstance()->isMusicPlaying());
}

}  // namespace
