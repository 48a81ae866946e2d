/*
 * Checks what ludo keeps between two starts of the program: the byte layout of the record, the
 * moment a move counts as made, and how damaged values are read. Some tests leave or close the
 * program in the middle of a move and compare the game found afterwards. Others write to the store
 * past GameData and then release its instance, so that the next call reads the store afresh.
 */
#include "engine/io/Store.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/data/GameRecord.h"
#include "games/nqludo/screens/GameBoard.h"
#include "games/nqludo/screens/LudoTest.h"
#include "shared/StoredNumbers.h"

using namespace engine;

namespace nqludo {
namespace {

constexpr std::string_view kUnfinishedKey = "ludow09upo23k7uije";
constexpr std::string_view kFlyNumberKey = "ludo230uihjlposduj";
constexpr std::string_view kPlaneStyleKey = "ludo4pflkdnlslkniu";
constexpr std::string_view kGameKey = "ludo340uohlnjfdklo";

// Red is the first seat listed and has the turn, so the record holds a computer, a person, an
// arrived plane, one on the way and one on its takeoff cell.
GameStates sampleGame() {
    return gameOf({{kRed, {kHome, 37}, PlayerType::Computer}, {kBlue, {0}}});
}

Bytes sampleWith(std::size_t offset, std::uint8_t value) {
    Bytes record = encodeGame(sampleGame());
    record[offset] = value;
    return record;
}

TEST(GameRecord, KeepsItsLayoutAndIgnoresPadding) {
    // Four seats of 40 bytes make 160. A seat has four bytes for its role, eight for each plane
    // and four for the turn. In a plane's eight, the first byte says whether it has arrived and
    // the last four are its route index, lowest byte first; 255 four times is -1.
    const Bytes record = encodeGame(sampleGame());
    ASSERT_EQ(record.size(), 160);
    // clang-format off
    const Bytes red{1, 0, 0, 0,
                    1, 0, 0, 0, 255, 255, 255, 255,  0, 0, 0, 0,  37,   0,   0,   0,
                    0, 0, 0, 0, 255, 255, 255, 255,  0, 0, 0, 0, 255, 255, 255, 255,
                    1, 0, 0, 0};
    // clang-format on
    EXPECT_EQ(Bytes(record.begin() + 40, record.begin() + 80), red);
    // These are bytes behind a one-byte flag. Byte 5 follows green's first arrival flag at 4, and
    // 159 is the last byte behind blue's turn flag at 156.
    for (const std::size_t padding : {5, 47, 77, 159}) EXPECT_EQ(decodeGame(sampleWith(padding, 0xAB)), sampleGame());
}

TEST_F(LudoTest, AMoveUnderWayIsSavedWholeWithTheTurnToMatch) {
    // Red's index 1 is green's 14.
    const struct {
        const char* what;
        GameStates before;
        int die;
        int cellId;
        // The winning move leaves the stored game as it was before the roll, with green on 54 and
        // still on turn.
        GameStates saved;
    } cases[] = {
        {"a hit", gameOf({{kGreen, {14}}, {kRed, {3}}}), 2, 13, gameOf({{kRed, {}}, {kGreen, {16}}})},
        {"an arrival by a six", gameOf({{kGreen, {50}}, {kRed, {}}}), 6, 49, gameOf({{kGreen, {kHome}}, {kRed, {}}})},
        {"the winning move, not at all", gameOf({{kGreen, {54, kHome, kHome, kHome}}, {kRed, {}}}), 2, 203,
         gameOf({{kGreen, {54, kHome, kHome, kHome}}, {kRed, {}}})},
    };
    for (const auto& test : cases) {
        resume(test.before);
        roll(test.die);
        tap(cellCenter(test.cellId));
        // Leaves while the move is still being shown, so a save of what the screen shows would
        // differ from the result.
        wait(0.5);
        EXPECT_EQ(saveAndRelaunch(), test.saved) << test.what;
    }
}

TEST_F(LudoTest, ClosingTheWindowKeepsTheGameAsLeavingDoes) {
    resume(gameOf({{kGreen, {14}}, {kRed, {3}}}));
    roll(2);
    tap(cellCenter(13));
    wait(0.5);
    closeAndRelaunch();
    const GameStates saved = gameOf({{kRed, {}}, {kGreen, {16}}});
    EXPECT_EQ(GameData::getInstance()->getGameStates(), saved);

    openLudo();
    tap("str_prompt_continue_en.png");
    EXPECT_TRUE(waitUntil([this] { return isToRoll(kRed); }, 2));
    EXPECT_EQ(GameBoard::getInstance()->getSnapShot(), saved);
}

TEST_F(LudoTest, ClosingKeepsNoGameThatIsWonOrGivenUp) {
    resume(gameOf({{kGreen, {54, kHome, kHome, kHome}}, {kRed, {}}}));
    // From 54, which is cell 203, a 2 reaches the goal at 56 and wins.
    play(2, 203);
    ASSERT_TRUE(isShown("str_prompt_win_en.png"));
    closeAndRelaunch();
    EXPECT_FALSE(GameData::getInstance()->getHaveInCompleteGame()) << "won";

    resume(sampleGame());
    back();
    wait(0.5);
    const Vec2 restart = find("pause_restart_str_en.png").value().box.center();
    // Pressed and released by hand, so that the window closes with no wait in between.
    down(restart);
    up(restart);  // the hall is on its way, and the window closes before it comes
    closeAndRelaunch();
    EXPECT_FALSE(GameData::getInstance()->getHaveInCompleteGame()) << "given up";
}

TEST_F(LudoTest, NoFrameOfATurnWouldSaveHalfAMove) {
    const GameStates after = gameOf({{kRed, {}}, {kGreen, {16}}});
    resume(gameOf({{kGreen, {14}}, {kRed, {3}}}));
    roll(2);
    tap(cellCenter(13));
    // The snapshot must hold the finished move from the tap on, with red's plane gone and the turn
    // passed, while the plane is still on its way. The loop steps after each check, so the state
    // right after the tap is covered too.
    for (int frame = 0; frame < 75; ++frame, step()) ASSERT_EQ(GameBoard::getInstance()->getSnapShot(), after) << frame;
    EXPECT_TRUE(isToRoll(kRed));
}

TEST_F(LudoTest, ADamagedRecordIsNotOfferedAndANewGameStartsClean) {
    // The offsets follow the layout above. Byte 56 is the index of red's second plane, and 64 that
    // of its third, where 254 before three 255s reads as -2. Byte 120 is blue's role: 2 leaves red
    // without an opponent, and 1 leaves two computers.
    const std::pair<const char*, Bytes> cases[] = {
        {"missing", {}},
        {"short", Bytes(159)},
        {"long", Bytes(161)},
        {"no such role", sampleWith(40, 3)},
        {"beyond the goal", sampleWith(56, 57)},
        {"before the hangar", sampleWith(64, 254)},
        {"no flag", sampleWith(44, 2)},
        {"one player", sampleWith(120, 2)},
        {"already won", encodeGame(gameOf({{kRed, {kHome, kHome, kHome, kHome}}, {kBlue, {7}}}))},
        {"on the goal but not arrived", sampleWith(56, 56)},
        {"no person plays", sampleWith(120, 1)},
    };
    for (const auto& [what, record] : cases) {
        SCOPED_TRACE(what);
        // Saves an intact game first, so that the record alone is at fault in each case.
        GameData::getInstance()->saveGameData(sampleGame());
        Store::getInstance()->setBytes(kGameKey, record);
        GameData::releaseInstance();

        openLudo();
        EXPECT_TRUE(tookErrorAbout(kGameKey));
        EXPECT_TRUE(isShown("btn_setting_start_en.png"));
        const GameStates& seats = GameData::getInstance()->getGameStates();
        for (const PlayerGameState& seat : seats) EXPECT_EQ(seat.planeStates, PlayerGameState{}.planeStates);
        EXPECT_TRUE(std::ranges::any_of(seats, [](const PlayerGameState& seat) {
            return seat.playerType == PlayerType::Human;
        })) << "the setup would let the computers play alone";
        // Back to the hall, where the next case taps the ludo icon again.
        back();
        wait(0.3);
    }
}

TEST_F(LudoTest, WithoutTheFlagTheRecordDecides) {
    // This flag without a record is not enough: the game is not offered, and the missing record is
    // reported.
    Store::getInstance()->setInt("isHavaSaveFileXml_slot", 1);
    EXPECT_FALSE(GameData::getInstance()->getHaveInCompleteGame());
    EXPECT_TRUE(tookErrorAbout(kGameKey));

    GameData::releaseInstance();
    Store::getInstance()->setBytes(kGameKey, encodeGame(sampleGame()));
    // Makes sure that the answer below comes from the record and not from a flag written along
    // with it.
    ASSERT_FALSE(Store::getInstance()->contains(kUnfinishedKey));
    EXPECT_TRUE(GameData::getInstance()->getHaveInCompleteGame());
}

TEST_F(LudoTest, OptionsOutOfRangeReadAsTheirDefaultsAndTheGameIsKept) {
    GameData::getInstance()->saveGameData(gameOf({{kGreen, {}}, {kRed, {4, 4}}}));
    // The two values lie outside their ranges on either side, one above and one below.
    writeEncoded(kFlyNumberKey, 4);
    writeEncoded(kPlaneStyleKey, -1);
    GameData::releaseInstance();

    openLudo();
    EXPECT_TRUE(tookErrorAbout(kFlyNumberKey));
    EXPECT_TRUE(tookErrorAbout(kPlaneStyleKey));
    tap("str_prompt_continue_en.png");
    // Cell 300 is green's first hangar place. A 1 launches from it to cell 100, so the default
    // option is in force.
    play(1, 300);
    EXPECT_EQ(planesOn(100, kGreen).size(), 1);
    // Red's index 4 is cell 4 - 1 + 13 = 16.
    EXPECT_THAT(planesOn(16, kRed), testing::ElementsAre(std::pair(-5, 5), std::pair(5, -5))) << "a restored stack";
}

}  // namespace
}  // namespace nqludo
