// When the player is invited to rate and to share, and what accepting brings.
#include <fmt/core.h>

#include <limits>

#include "engine/io/Store.h"
#include "host/HostCallbacks.h"
#include "promo/NqConfigManager.h"
#include "promo/hall/PromoTest.h"
#include "shared/Texts.h"
#include "shell/BoardPlayerData.h"
#include "shell/GameLogic.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

class PromptTest : public PromoTest {
protected:
    static int coins() { return BoardPlayerData::getInstance()->getPlayerMoney(); }

    /// Finishes games, and gives a letter for each: 'r' for the rating prompt, 's' for the share prompt, '.' for none.
    std::string finishGames(int count) {
        // Taking the calls after each game ties every prompt to its game. Two prompts after one
        // game would give two letters, so the text would grow longer than the number of games.
        std::string prompts;
        for (int game = 0; game < count; ++game) {
            GameLogic::getInstance()->gameOverHandler();
            std::string letters;
            for (const std::string& call : takeShown()) {
                if (call.starts_with("showCommentDialog(")) letters += 'r';
                if (call.starts_with("showShareDialog(")) letters += 's';
            }
            prompts += letters.empty() ? "." : letters;
        }
        return prompts;
    }

    /// The next run starts by counting one more.
    static void storeCount(int count) {
        // Must be called while a program is running and before the next launch; the flush puts the
        // count where that run finds it.
        engine::Store::getInstance()->setInt(data_game_count_key, count);
        engine::Store::getInstance()->flush();
    }
};

TEST_F(PromptTest, StartsAndGamesCountAlikeAndTheRatingGoesFirst) {
    launchIntoHall();
    // The launch itself counted 1. The rating is due at 3 and then every 10, sharing at 5 and then
    // every 8.
    EXPECT_EQ(finishGames(5), ".r.s.");  // counts 2 to 6
    launchIntoHall();
    launchIntoHall();
    // The two launches counted 7 and 8. Sharing gives way at 13 and is not made up for at 14: it
    // comes next at 21, and the rating at 23.
    EXPECT_EQ(finishGames(15), "....r.......s.r");  // 9 to 23; both are due at 13
}

TEST_F(PromptTest, APromptIsDueAtEveryMultipleOfItsIntervalWhateverTheNumbers) {
    // The six games count up from `firstCount`. Base 9 and interval 3 are due at 3 and 6, below
    // the base too; interval -4 works like 4, and 0 means at the base alone. Near `kLeast` the
    // distance exceeds an int: 4 lies 2147483652 from it, which is 3 * 715827884. In the last case
    // the count stays at `kMost` once there, so every further game is due; wrapping round would
    // give ".r.r.r".
    const struct {
        int firstCount;
        int base;
        int interval;
        const char* prompts;
    } cases[] = {
        {2, 9, 3, ".r..r."},
        {2, 3, -4, ".r...r"},
        {2, 4, 0, "..r..."},
        {2, kLeast + 2, -1, "rrrrrr"},
        {2, kLeast, 3, "..r..r"},
        {2, kLeast + 3, kLeast, ".r...."},
        {kMost - 1, kMost, 2, ".rrrrr"},
    };
    launch();
    for (const auto& [firstCount, base, interval, prompts] : cases) {
        // The launch counts one and the first game another, so a first count of 2 needs 0 in the
        // store.
        storeCount(firstCount - 2);
        // Without a server, the document applied below is the only one.
        origin.clear();
        launch();
        NqConfigManager::getInstance()->applyDocument(fmt::format(
            R"({{"channel_setting": {{"in_review_version": "2"}}, "comment_setting": {{"is_comment_enable": true,
                "comment_base_game_count": {}, "comment_interval_count": {}}}}})",
            base, interval));
        EXPECT_EQ(finishGames(6), prompts) << base << " and every " << interval;
    }
}

TEST_F(PromptTest, AcceptingPaysCoinsAndSilencesACampaignUntilItsKeyChanges) {
    launchIntoHall();
    const int before = coins();
    HostCallbacks::commentEnd();
    EXPECT_TRUE(isShown(std::to_string(before + 200)));
    HostCallbacks::shareEnd();
    // 200 for rating and 150 for sharing.
    EXPECT_TRUE(isShown(std::to_string(before + 350)));

    launchIntoHall();
    EXPECT_EQ(coins(), before + 350);
    // Counts 3 to 12, in which the rating would be due at 3 and sharing at 5.
    EXPECT_EQ(finishGames(10), "..........");

    edit("share-1", "share-2");
    launchIntoHall();
    // Sharing is back at 21 under its new key. The rating, due at 23, stays silent, as its key is
    // unchanged.
    EXPECT_EQ(finishGames(10), ".......s..");  // counts 14 to 23

    // Passing false pays nothing but silences the campaign all the same: sharing would be due at
    // 29.
    NqConfigManager::getInstance()->shareEnd(false);
    EXPECT_EQ(coins(), before + 350);
    EXPECT_EQ(finishGames(10), "..........");
}

TEST_F(PromptTest, AKillRightAfterThePaymentDoesNotOfferTheRewardAgain) {
    struct Kill {};
    for (const auto accept : {HostCallbacks::commentEnd, HostCallbacks::shareEnd}) {
        launchIntoHall();
        // Throwing out of the callback ends the acceptance right after the payment, as a kill
        // would. Whatever keeps the campaign from being offered again must be stored before the
        // callback is called.
        NqConfigManager::getInstance()->setExtraRewardCallback([](int reward) {
            GameLogic::getInstance()->addPlayerMoney(reward);
            throw Kill();
        });
        EXPECT_THROW(accept(), Kill);
    }
    launchIntoHall();
    EXPECT_EQ(coins(), 100 + 200 + 150);
    // Three launches came before, so these are counts 4 to 13, with sharing due at 5 and the
    // rating at 13.
    EXPECT_EQ(finishGames(10), "..........");
}

TEST_F(PromptTest, AtADesktopThePlayerDeclinesOrAcceptsByTapping) {
    hasDesktopHost = true;
    settings.language = engine::Language::Chinese;
    launchIntoHall();
    const int before = coins();
    ASSERT_TRUE(isShown("Korvello 杯周六开赛，来占个座位吧？"));
    // Closes the advertisement, which would otherwise lie over the prompts.
    back();

    ASSERT_EQ(finishGames(2), ".r");
    tap(localText("desktop_later"));
    EXPECT_EQ(coins(), before);

    ASSERT_EQ(finishGames(2), ".s");
    wait(0.5);
    EXPECT_TRUE(isShown("好棋要有好对手。\n分享给朋友，即得 150 金币。"));
    tap(localText("desktop_copy"));
    EXPECT_TRUE(isShown(std::to_string(before + 150)));

    // Counts 6 to 13. The rating that was put off at 3 comes back at its next turn; only accepting
    // silences it.
    ASSERT_EQ(finishGames(8), ".......r");
    tap(localText("desktop_rate"));
    EXPECT_TRUE(isShown(std::to_string(before + 350)));
    EXPECT_TRUE(isShown(formatText("add_money_info", 200)));
}

}  // namespace
