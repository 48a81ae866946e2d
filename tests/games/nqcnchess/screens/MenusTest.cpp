// The ways into a game, and what is stored.
#include "ChessTest.h"
#include "engine/core/Utf8.h"
#include "engine/io/Store.h"
#include "games/nqcnchess/rules/PuzzleTable.h"
#include "shared/JavaMethods.h"
#include "shared/StoredNumbers.h"

namespace nqcnchess {
namespace {

using engine::Store;
using ChessMenus = ChessTest;

constexpr const char* kFirstRunKey = "isHavaSaveFileXml_pdk";

TEST_F(ChessMenus, AFirstRunHasItsDefaultsEvenAfterTetrisHasSetTheMarker) {
    // The fixture has already written level 1. The level 3 expected below shows that this value
    // does not outlive the relaunch.
    relaunch();
    Store::getInstance()->setInt(kFirstRunKey, 1);
    start(kAgainstComputer);
    wait(3);
    EXPECT_TRUE(isShown("str_level_3.png"));
    // Three seconds have passed, but the clock stands still until a first move is made.
    EXPECT_TRUE(isShown("00:00:00"));
    EXPECT_TRUE(game().getgetOffensive());

    relaunch();
    EXPECT_EQ(readEncoded(kLevelKey), 3);
    EXPECT_EQ(readEncoded(kTwoPlayers.clockKey), -1);
    EXPECT_TRUE(Store::getInstance()->getBool(kHumanIsRedKey));
}

TEST_F(ChessMenus, DamagedValuesGiveWayToDefaultsAndTheRestIsKept) {
    // Three of these values cannot be used: a level out of range, a clock that does not decode and
    // a board with eighteen rooks. The count of wins is sound and has to survive.
    writeEncoded(kLevelKey, 7);
    writeEncoded(kWinsKey, 12);
    Store::getInstance()->setString(kAgainstComputer.clockKey, "!!");
    Store::getInstance()->setString(kAgainstComputer.positionKey, "RRRRRRRRR/RRRRRRRRR r");
    start(kAgainstComputer);
    for (const char* key : {kLevelKey, kAgainstComputer.clockKey, kAgainstComputer.positionKey}) {
        EXPECT_TRUE(tookErrorAbout(key)) << key;
    }
    EXPECT_TRUE(isShown("str_level_3.png"));
    // Two red rooks mean that the usual opening replaced the refused position.
    EXPECT_EQ(countShown("piece_red_rook.png"), 2);

    relaunch();
    EXPECT_EQ(readEncoded(kWinsKey), 12);
    EXPECT_EQ(Store::getInstance()->getInt(kFirstRunKey), 1);
}

TEST_F(ChessMenus, AContinuedGameKeepsItsClockButANewOneDoesNotInheritIt) {
    writeEncoded(kTwoPlayers.clockKey, 3725);
    writeEncoded(kAgainstComputer.clockKey, 500);
    resume(kTwoPlayers, "4k4/9/9/9/9/9/9/9/R8/3K5 r");
    wait(1);
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5.
    EXPECT_TRUE(isShown("01:02:05"));
    EXPECT_FALSE(isEnabled("str_givefirst.png"));
    EXPECT_FALSE(isEnabled("str_level_1.png"));
    back();
    tap("str_back_hall.png");

    // This mode has a stored clock of 500 but no stored position, so a new game begins and the 500
    // must not show.
    start(kAgainstComputer);
    wait(2);
    EXPECT_TRUE(isShown("00:00:00"));
    EXPECT_TRUE(isEnabled("str_givefirst.png"));
    back();
    tap("str_back_hall.png");

    start(kTwoPlayers);
    // Two presses of the back key leave the question of continuing or restarting unanswered, as
    // its restart button can still be tapped.
    back();
    back();
    EXPECT_FALSE(isShown(kTwoPlayers.button));
    tap("btn_restart.png");
    wait(2);
    EXPECT_TRUE(isShown("00:00:00"));
    EXPECT_EQ(countShown("piece_red_rook.png"), 2);
}

TEST_F(ChessMenus, AChosenLevelIsShownAndIsStoredByThePauseDialog) {
    start(kAgainstComputer);
    tap("str_level_1.png");
    back();
    // The back key closes the list of levels and must not open the pause dialog in the same press.
    EXPECT_FALSE(isShown("更改难度") || isShown("暂  停"));

    tap("str_level_1.png");
    tap("str_level_5.png");
    // One caption is left, the one on the hanging button, so the list has closed after the choice.
    EXPECT_EQ(countShown("str_level_5.png"), 1);
    EXPECT_FALSE(isShown("str_level_1.png"));
    takeHostCalls();
    tap("str_menu.png");
    EXPECT_EQ(takeHostCallCount(java::kShowInterstitial.name), 1);
    // Relaunching with the pause dialog still open shows that opening it was enough to store the
    // level.
    relaunch();
    EXPECT_EQ(readEncoded(kLevelKey), 5);
}

TEST_F(ChessMenus, TheChooserClosesSilentlyAtATapOutsideIt) {
    tap("icon_cnchess.png");
    tap("str_challenge_mode.png");
    tap("button_close.png");
    tap(engine::Vec2{375, 200});
    EXPECT_TRUE(isShown(kTwoPlayers.button));
    // Clears the sounds of the earlier taps, so that the check below hears just the tap outside.
    takeSounds();
    tap(engine::Vec2{375, 50});
    EXPECT_FALSE(isShown(kTwoPlayers.button));
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
}

TEST_F(ChessMenus, TheLastPuzzleOfTheListIsTheHumansWithRedAndRestartsAsItself) {
    // Stored as black on purpose: a puzzle gives the human red whatever this says.
    Store::getInstance()->setBool(kHumanIsRedKey, false);
    tap("icon_cnchess.png");
    tap("str_challenge_mode.png");
    for (int drags = 0; drags < 12; ++drags) drag({307, 250}, {307, 1100});
    wait(3);
    // The table goes on after entry 101, but the list on screen ends with it.
    EXPECT_FALSE(isShown(puzzleTable[102].name));
    tap(puzzleTable[101].name);

    const ZobristStruct puzzle = PositionStruct(readPosition(puzzleTable[101].position)).zobrist();
    EXPECT_EQ(game().getPosition().zobrist(), puzzle);
    EXPECT_TRUE(game().getgetOffensive());
    EXPECT_TRUE(isShown("str_level_6.png"));
    EXPECT_FALSE(isEnabled("str_level_6.png") || isEnabled("str_givefirst.png"));

    play("+R=5");
    // The count starts at 1, so 3 means the human's move and the computer's reply.
    EXPECT_EQ(game().getMoveCount(), 3);
    back();
    tap("str_restart.png");
    // A restart has to return to the puzzle, not to the usual opening.
    EXPECT_EQ(game().getPosition().zobrist(), puzzle);
    EXPECT_TRUE(showsThePosition());
}

TEST_F(ChessMenus, TheFiveCharacterNameStaysOnItsPlateLikeTheOthers) {
    tap("icon_cnchess.png");
    tap("str_challenge_mode.png");
    const std::string_view longName = puzzleTable[48].name;
    for (int drags = 0; drags < 12 && !isShown(longName); ++drags) drag({307, 400}, {307, 700}, 30);
    // Lets the scrolling come to rest, so that names and plates are measured in their final
    // places.
    wait(3);

    std::vector<ShownNode> names;
    std::vector<engine::Rect> plates;
    for (const ShownNode& node : dump()) {
        if (node.name == "btn_puzzle_nor.png") plates.push_back(node.box);
        // Names are written downwards, so being taller than wide sets them apart from other long
        // texts.
        if (engine::decodeUtf8(node.name).size() >= 4 && node.box.size.height > node.box.size.width)
            names.push_back(node);
    }
    const auto plateOf = [&](const ShownNode& name) {
        return *std::ranges::find_if(plates, [&](engine::Rect plate) { return plate.contains(name.box.center()); });
    };
    const auto room = [&](const ShownNode& name) { return plateOf(name).size.height - name.box.size.height; };
    const auto five = std::ranges::find(names, longName, &ShownNode::name);
    ASSERT_NE(five, names.end());
    // Room is the plate's height less the name's. The five characters may leave no less of it than
    // the others do, which they can manage only by being drawn smaller.
    for (const ShownNode& name : names) EXPECT_GE(room(*five), room(name)) << name.name;
}

}  // namespace
}  // namespace nqcnchess
