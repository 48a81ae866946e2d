/*
 * Checks what the tetris record keeps in the store, under which keys, and how it recovers from
 * values that make no sense. The tests change the record through its handlers or spoil the store
 * directly, then drop the instance by restart or releaseInstance so that the next access reads the
 * store anew. Without that step they would see just the values still held in memory.
 */
#include "engine/io/Store.h"
#include "games/nqtetris/Sketch.h"
#include "games/nqtetris/data/GameData.h"
#include "shared/StoredNumbers.h"
#include "support/EngineTest.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr const char* kFirstRunKey = "isHavaSaveFileXml_pdk";
constexpr const char* kLevelKey = "tetrissjlksjdnilnds";
constexpr const char* kScoreKey = "terissdioplskdlks";
constexpr const char* kModeKey = "terissdhklsjjkwhjekj";
constexpr const char* kRankCountKey = "teriseqsdouoiwnlkl";

class TetrisRecord : public EngineTest {
protected:
    static GameData& record() { return *GameData::getInstance(); }
    static Store& store() { return *Store::getInstance(); }

    // Plays in Move mode without a well: a piece is worth 10 points, so a score of 900 takes 90
    // calls. Scores should be multiples of 10, or the level score ends above the one that is
    // ranked.
    static void finishGame(int score) {
        record().setGameMode(GAME_MODE::Move);
        while (record().getLevelScore() < score) record().addATetrisBlockHandler();
        record().insertRankItem("匿名", score);
        record().gameOverHandler();
    }
};

TEST_F(TetrisRecord, TheFirstRunStoresTheInitialValues) {
    EXPECT_FALSE(record().isHasLevelData());
    restart();
    EXPECT_EQ(store().getInt(kFirstRunKey), 1);
    EXPECT_EQ(readEncoded(kModeKey), -1);
    EXPECT_TRUE(store().getBool("terisdakljfaeikldkkhelp"));
    // The last term is one key for each cell of the grid, 10 columns by 23 rows.
    EXPECT_EQ(store().getValues().size(), 1 + 3 + 4 + 5 + 230);
}

TEST_F(TetrisRecord, StartsAtLevelOneAfterChessHasSetTheFirstRunMarker) {
    // The marker is set but no tetris value is stored, so the record must fall back on its
    // defaults: one row at level 1 scores 40.
    store().setInt(kFirstRunKey, 1);
    EXPECT_EQ(record().getGameMode(), GAME_MODE::None);
    record().cleanUpRowsHandler(1);
    EXPECT_EQ(record().getLevelScore(), 40);
}

TEST_F(TetrisRecord, KeepsTheGameAndTheOptionsUnderTheirKeys) {
    const ColorGrid board = gridOf({"..8", "#"});
    record().setGameMode(GAME_MODE::Expand);
    record().setBoard(board);
    record().setIsUsePredict(false);
    record().addATetrisBlockHandler();
    // Each four rows are scored at level 1, as the count before them is 0, 4 and 8: 3 * 1200 + 10
    // for the piece = 3610. The twelve rows then make level 2.
    for (int i = 0; i < 3; ++i) record().cleanUpRowsHandler(4);
    record().saveData();
    restart();

    EXPECT_EQ(record().getBoard(), board);
    EXPECT_EQ(record().getGameMode(), GAME_MODE::Expand);
    EXPECT_EQ(SavedGame::read().progress, (Progress{.level = 2, .score = 3610, .clearedRows = 12, .pieces = 1}));
    EXPECT_TRUE(record().getIsUseGuesture());
    EXPECT_FALSE(record().getIsUsePredict());

    // The key ends in the row and then the column: the 8 stands in the upper line of the sketch,
    // row 1, at column 2.
    EXPECT_EQ(store().getInt("tetrisduollwjeljdsl_1_2"), 8);
    EXPECT_EQ(readEncoded("teriser908u3w4klwesdilus"), 12);
    EXPECT_EQ(readEncoded("terisdfdadgacdapomcount"), 1);
    EXPECT_TRUE(store().getBool("tetrisdfpjewlksdipklw32e"));
    // Asks with a default of true, so a missing key would fail here too.
    EXPECT_FALSE(store().getBool("tetrissdoikjwseduowenk", true));
}

TEST_F(TetrisRecord, ADamagedGameIsNotOfferedAndTheBestScoreStays) {
    finishGame(900);
    // Each entry spoils one value: a mode, a level outside 1 to 99, a negative or unreadable
    // score, or a cell whose colour is above 8 or below the mark of a hole.
    const std::function<void()> damages[] = {
        [] { writeEncoded(kModeKey, 4); },
        [] { writeEncoded(kModeKey, -1); },
        [] { writeEncoded(kLevelKey, 0); },
        [] { writeEncoded(kLevelKey, 100); },
        [] { writeEncoded(kScoreKey, -10); },
        [] { store().setString(kScoreKey, "?"); },
        [] { store().setInt("tetrisduollwjeljdsl_0_3", 9); },
        [] { store().setInt("tetrisduollwjeljdsl_22_9", -2); },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        // Written whole before each damage, so the traces of the case before are gone and a single
        // value is wrong.
        SavedGame{.mode = GAME_MODE::Grow, .progress = {.level = 5}, .board = gridOf({"#"})}.write();
        damage();
        GameData::releaseInstance();

        EXPECT_FALSE(record().isHasLevelData());
        EXPECT_EQ(record().getPlayerLevel(), 1);
        EXPECT_TRUE(tookErrorAbout("damaged"));
        // The best score is kept by mode, and finishGame has played in this one.
        record().setGameMode(GAME_MODE::Move);
        EXPECT_EQ(record().getBestScore(), 900);
    }
}

TEST_F(TetrisRecord, KeepsTheBestScoreOfEachModeAndTheTenHighest) {
    // Twelve scores in mixed order for ten places: 10 and 20 must drop out, which leaves 120 down
    // to 30.
    for (const int score : {50, 120, 10, 30, 110, 20, 100, 40, 90, 60, 80, 70}) {
        finishGame(score);
        restart();
    }
    EXPECT_EQ(readEncoded("tetrisweouhnjelkdusojlk2"), 120);
    // No game was played in the mode of this key, so its best score stays 0.
    EXPECT_EQ(readEncoded("tetrisweouhnjelkdusojlk0"), 0);
    EXPECT_EQ(store().getInt(kRankCountKey), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(store().getInt("teriseq98uolsjdljklkjj" + std::to_string(i)), 120 - 10 * i);
        EXPECT_EQ(store().getString("terise90ujlkjwljklje" + std::to_string(i)), "匿名");
    }
}

TEST_F(TetrisRecord, ADamagedRankingCountLosesNoEntry) {
    finishGame(10);
    // Starts from the one entry stored above. After each spoilt count one more game is ranked, so
    // the right count is 2 and then 3; the two equal scores of 20 are both kept.
    for (int games = 1; const int count : {-1, 2'000'000'000}) {
        store().setInt(kRankCountKey, count);
        GameData::releaseInstance();
        finishGame(20);
        EXPECT_TRUE(tookErrorAbout(kRankCountKey));
        EXPECT_EQ(store().getInt(kRankCountKey), ++games);
    }
}

}  // namespace
}  // namespace nqtetris
