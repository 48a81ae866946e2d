/*
 * Plays halma through its screens, from setup to result, with pauses, restarts and relaunches in
 * between. Where a test needs to know the right position, it keeps a Referee of its own, makes the
 * same moves there and compares it with the marbles shown or the record saved. Tests that need a
 * particular moment start from a prepared record through resume, or store it themselves when they
 * must act before the deal is over.
 */
#include <fmt/core.h>

#include <functional>
#include <set>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/FrameCache.h"
#include "games/nqhalma/StandIn.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/rules/ComputerPlayer.h"
#include "games/nqhalma/screens/HalmaTest.h"
#include "shared/Texts.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace nqhalma {
namespace {

constexpr const char* kWrongSound = "res/halma/sound/effect_wrong.wav";

/// Two humans; red's marble 6, on (6,6), can jump by (8,6) and (8,10) to (10,12).
GameRecord chainAhead() {
    GameRecord game = GameRecord::newGame({kHuman, kEmpty, kEmpty, kHuman, kEmpty, kEmpty});
    game.seats[0].cells[6] = {6, 6};
    game.seats[3].cells[0] = {7, 6};
    game.seats[3].cells[1] = {8, 8};
    game.seats[3].cells[2] = {9, 11};
    game.gameStep = 9;
    return game;
}

TEST_F(HalmaTest, AGameIsSetUpPlayedSavedResumedAndFinished) {
    tap("icon_halma.png");
    tap("Start");
    tap("btn_close.png");
    waitForTurn(0);

    // The test keeps a game of its own, which the screen must follow.
    Referee model(GameRecord::newGame({kHuman, kEmpty, kEmpty, kComputer, kEmpty, kEmpty}));
    StandIn human(1);
    const auto playTurn = [&] {
        const int seat = model.getCurPlayerIndex();
        // The computer's move is worked out a second time here, so the test relies on
        // ComputerPlayer choosing the same move for the same position as on the screen.
        const Move move = seat == 0 ? human.chooseMove(model) : ComputerPlayer(model).chooseMove();
        if (seat == 0) {
            tapCell(model.getCurPlayer().cells[move.marble]);
            // Only the last cell is tapped; the screen has to find the stops in between itself.
            tapCell(move.path.back());
        }
        const std::string marble = seat == 0 ? "marble_red.png" : "marble_green.png";
        const std::string track = seat == 0 ? "track_red.png" : "track_green.png";
        ASSERT_TRUE(waitUntil([&] { return isShown(track); }, 1));
        // The time allowed grows with the path: three jumps get 1.25 seconds, and then at most 0.2
        // more until the track is gone.
        wait(0.45 * move.path.size() - 0.1);
        ASSERT_TRUE(waitUntil([&] { return !isShown(track); }, 0.2));
        // The model moves only now, since both the tap on the marble and the choice of move need
        // the position before it. The turn passes after the comparison, because getCurPlayer must
        // still be the seat that moved.
        model.moveChess(move);
        ASSERT_THAT(cellsShowing(marble), UnorderedElementsAreArray(model.getCurPlayer().cells));
        model.turnToNextPlayer();
        wait(0.1);
    };
    for (int turn = 0; turn < 10; ++turn) ASSERT_NO_FATAL_FAILURE(playTurn());

    leaveThroughPause();
    relaunch();
    EXPECT_EQ(GameData::getInstance()->getLevelData(), model.getRecord());
    tap("icon_halma.png");
    tap("Continue");
    EXPECT_FALSE(isShown("title_help_en.png")) << "the help opens by itself only until it has been closed";
    waitForTurn(0);
    EXPECT_THAT(cellsShowing("marble_green.png"), UnorderedElementsAreArray(model.getRecord().seats[3].cells));
    step();
    // The round: ten turns between two seats are five rounds played, so the sixth has begun.
    EXPECT_TRUE(isShown("6"));

    // Drops the host calls made so far, so that the count below covers only the rest of the game.
    takeHostCalls();
    while (!model.isGameOver()) ASSERT_NO_FATAL_FAILURE(playTurn());
    wait(1);
    EXPECT_THAT(takeSounds(), Contains("res/halma/sound/effect_rank.m4a"));
    EXPECT_EQ(takeHostCallCount("showInterstitialByAdShowType"), 1);
    for (const int seat : {0, 3}) {
        const PlayerData& player = model.getRecord().seats[seat];
        const float row = find(fmt::format("rank_{}.png", player.completeOrder))->box.center().y;
        EXPECT_FLOAT_EQ(find(seat == 0 ? "game_player_red_en.png" : "game_ai_green_en.png")->box.center().y, row);
        EXPECT_TRUE(isShown(fmt::format("{} moves", player.completeStep)));
    }
    EXPECT_GT(find("rank_1.png")->box.center().y, find("rank_2.png")->box.center().y);

    tap("Home");
    relaunch();
    tap("icon_halma.png");
    // A finished game is not offered again: the hall leads straight to the setup.
    EXPECT_TRUE(isShown("title_setting_en.png"));
}

TEST_F(HalmaTest, SetupNeedsAHumanAndTwoSeats) {
    const auto tookToast = [this](std::string_view key) {
        // Taking the calls empties the list, so each check sees only the toasts since the one
        // before.
        return std::ranges::count(takeHostCalls(), HostCall{"showToast", {localText(key)}}) == 1;
    };
    tap("icon_halma.png");
    // Red is the only human at first, so the tap is refused and the seat keeps its picture.
    tap("game_player_red_en.png");
    EXPECT_TRUE(tookToast("least_one_player"));
    EXPECT_TRUE(isShown("game_player_red_en.png"));

    tap("game_ai_green_en.png");
    takeSounds();
    tap("Start");
    EXPECT_TRUE(tookToast("player_not_enough"));
    EXPECT_THAT(takeSounds(), Contains(kWrongSound));
    EXPECT_TRUE(isInHall());

    // A tap turns an empty seat into a human, a human into a computer and a computer into an empty
    // seat. Blue has to become human first, or red could not stop being one; blue and yellow are
    // left to play.
    for (const char* seat :
         {"game_none_blue_en.png", "game_player_red_en.png", "game_ai_red_en.png", "game_none_yellow_en.png"}) {
        tap(seat);
    }
    tap("Start");
    // At this point of the deal yellow's marbles are all down and blue's first is still to come,
    // which shows that the seats are dealt one after another.
    wait(1.5);
    EXPECT_THAT(cellsShowing("marble_yellow.png"), UnorderedElementsAreArray(kCamps[1]));
    EXPECT_THAT(cellsShowing("marble_blue.png"), IsEmpty());
    EXPECT_FALSE(isShown("marble_red.png"));
    waitForTurn(1);
}

/// Where the dotted line of a seat's colour stands in the setup's small board, as its pixels' mean and extent.
struct Thread {
    engine::Vec2 mean;
    engine::Rect extent;
};

Thread findThread(const engine::Bitmap& sheet, const engine::Rect& area, engine::Pixel color) {
    const auto isThread = [&](engine::Pixel pixel) {
        // The differences of the three channels are added up: a pixel off by 7 in each makes 21
        // and counts, one off by 8 in each makes 24 and does not. Pixels that are partly
        // transparent are left out.
        return pixel.a == 255 &&
               std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 24;
    };
    engine::Vec2 sum;
    // Starts at the far end of the area, so that the first matching pixel replaces it.
    engine::Vec2 low{area.size.width, area.size.height};
    engine::Vec2 high;
    int count = 0;
    for (int row = 0; row < static_cast<int>(area.size.height); ++row) {
        for (int column = 0; column < static_cast<int>(area.size.width); ++column) {
            if (!isThread(sheet.at(static_cast<int>(area.origin.x) + column, static_cast<int>(area.origin.y) + row)))
                continue;
            const engine::Vec2 point{static_cast<float>(column), static_cast<float>(row)};
            sum = sum + point;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            ++count;
        }
    }
    // Too few matches would make the mean and extent meaningless. The check does not stop the
    // function, hence the max below, which keeps the division defined when nothing matches.
    EXPECT_GT(count, 50);
    // The extent runs from the first to the last matching pixel, so columns 10 to 14 give a width
    // of 4 and the far corner is itself a matching pixel.
    return {sum * (1.0f / static_cast<float>(std::max(count, 1))), {low, {high.x - low.x, high.y - low.y}}};
}

TEST_F(HalmaTest, TheSeatsOfTheSetupStandInMirrorImage) {
    tap("icon_halma.png");
    wait(0.5);
    const float middle = find("setting_grid.png")->box.center().x;
    const std::pair<const char*, const char*> mirrored[] = {{"game_none_yellow_en.png", "game_none_blue_en.png"},
                                                            {"game_none_orange_en.png", "game_none_purple_en.png"}};
    for (const auto& [right, left] : mirrored) {
        SCOPED_TRACE(left);
        EXPECT_NEAR(find(left)->box.center().y, find(right)->box.center().y, 0.5f);
        EXPECT_NEAR(middle - find(left)->box.center().x, find(right)->box.center().x - middle, 0.5f);
    }

    // The dotted lines that lead from the camps to the seats mirror each other too.
    const engine::Rect area = engine::FrameCache::getInstance()->getFrame("setting_grid.png").area;
    const auto sheet = engine::Bitmap::load("res/halma/pic/setting.png");
    ASSERT_TRUE(sheet);
    const std::pair<engine::Pixel, engine::Pixel> threads[] = {{{0xf6, 0xcb, 0x1e, 255}, {0x2f, 0x86, 0xe6, 255}},
                                                               {{0xf5, 0x81, 0x1c, 255}, {0x95, 0x50, 0xd8, 255}}};
    for (const auto& [rightColor, leftColor] : threads) {
        const Thread right = findThread(*sheet, area, rightColor);
        const Thread left = findThread(*sheet, area, leftColor);
        // Columns count from 0, so column c mirrors to width - 1 - c: in an area 100 wide, 0 pairs
        // with 99.
        const float width = area.size.width - 1;
        EXPECT_NEAR(left.mean.y, right.mean.y, 2);
        EXPECT_NEAR(left.mean.x, width - right.mean.x, 2);
        EXPECT_NEAR(left.extent.origin.y, right.extent.origin.y, 2);
        EXPECT_NEAR(left.extent.size.height, right.extent.size.height, 2);
        // Mirroring swaps the sides, so the left line's near edge answers to the right line's far
        // edge.
        EXPECT_NEAR(left.extent.origin.x, width - right.extent.farCorner().x, 2);
    }
}

TEST_F(HalmaTest, TouchesSelectHintAndMove) {
    resume(chainAhead());
    // The finger goes down on one cell and lifts on another; the marble under the point of
    // release, (5,2), is the one selected.
    down(screenPointOf({5, 5}));
    move(screenPointOf({4, 2}));
    EXPECT_TRUE(std::ranges::any_of(dump(), [](const ShownNode& node) { return node.name.starts_with("pointer_"); }));
    up(screenPointOf({5, 2}));
    EXPECT_THAT(cellsShowing("chess_hint.png"), ElementsAre(Cell{5, 2}));
    // (7,4) is two cells away along the diagonal, so the hint there takes a jump into account.
    EXPECT_THAT(cellsShowing("pos_hint.png"), Contains(Cell{7, 4}));

    tapCell({8, 8});
    EXPECT_FALSE(isShown("chess_hint.png") || isShown("pos_hint.png")) << "another colour's marble";

    tapCell({6, 6});
    takeSounds();
    // A cell out of reach brings the wrong sound but keeps the selection, since the next tap moves
    // the same marble.
    tapCell({11, 8});
    EXPECT_THAT(takeSounds(), ElementsAre(kWrongSound));
    tapCell({10, 12});
    // Arrows mark the stops on the way, and the track marks the cell where the path ends.
    EXPECT_THAT(cellsShowing("arrow_red.png"), ElementsAre(Cell{8, 6}, Cell{8, 10}));
    EXPECT_THAT(cellsShowing("track_red.png"), ElementsAre(Cell{10, 12}));

    tapCell({5, 2});
    EXPECT_FALSE(isShown("chess_hint.png")) << "while a move runs";
    waitForTurn(3);
    const auto sounds = takeSounds();
    // One sound for each of the three jumps; the sound for the next human comes after them.
    EXPECT_EQ(std::ranges::count(sounds, "res/halma/sound/effec_marble.m4a"), 3);
    EXPECT_EQ(sounds.back(), "res/halma/sound/effect_human_player.m4a");
}

TEST_F(HalmaTest, TheOptionsAndTheMusicSwitchAreKept) {
    tap("icon_halma.png");
    // Both taps look for the same picture. The first switches one option off and so changes its
    // picture, which leaves the second tap to find the other option.
    tap("icon_check.png");
    tap("icon_check.png");
    relaunch();
    resume(chainAhead());
    tapCell({6, 6});
    EXPECT_TRUE(isShown("chess_hint.png"));
    EXPECT_FALSE(isShown("pos_hint.png"));
    tapCell({10, 12});
    // Asked right after the tap, while the marble is on its way, which is when these marks would
    // be shown.
    EXPECT_FALSE(isShown("arrow_red.png") || isShown("track_red.png"));

    tap("btn_sound_on.png");
    relaunch();
    resume(chainAhead());
    // Finding this button after the relaunch already proves that the switch was kept off; tapping
    // it must bring the music back.
    tap("btn_sound_off.png");
    EXPECT_THAT(takeSounds(), Contains("res/halma/sound/bgm.mp3"));
}

TEST_F(HalmaTest, ASeatThatCannotMovePasses) {
    for (const PlayerType red : {kHuman, kComputer}) {
        // Nothing is tapped after this: the turn has to move on to seat 1 by itself, whether red
        // is a human or a computer.
        resume(shutIn(red));
        waitForTurn(1);
        relaunch();
    }
}

TEST_F(HalmaTest, PauseHoldsAMoveAndRestartAbandonsIt) {
    resume(chainAhead());
    tapCell({6, 6});
    tapCell({10, 12});
    wait(0.25);
    takeHostCalls();
    back();
    EXPECT_EQ(takeHostCallCount("showInterstitialByAdShowType"), 2);
    // Much longer than the three jumps take, so seat 0 is still on turn only if the pause has
    // stopped the move.
    wait(3);
    EXPECT_EQ(seatOnTurn(), 0);

    tap("btn_restart.png");
    waitForTurn(0);
    EXPECT_THAT(cellsShowing("marble_red.png"), UnorderedElementsAreArray(kCamps[0]));
    EXPECT_FALSE(isShown("track_red.png"));
    for (const ShownNode& node : dump()) {
        if (node.name != "marble_red.png") continue;
        // A marble in flight is drawn at another size than one at rest, so a jump cut off by the
        // restart would show in its width.
        EXPECT_NEAR(node.box.size.width, find("marble_green.png")->box.size.width, 0.1) << "still in mid-air";
    }

    leaveThroughPause();
    EXPECT_FALSE(GameData::getInstance()->getHaveInCompleteGame()) << "nobody has moved in the new game";
}

TEST_F(HalmaTest, LeavingOrClosingAtAnyMomentOfAMoveSavesTheRightSeatOnTurn) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"leaving",
         [this] {
             leaveThroughPause();
             relaunch();
         }},
        {"closing", [this] { closeAndRelaunch(); }},
    };
    for (const auto& [way, end] : ways) {
        std::set<bool> outcomes;
        // The range steps frame by frame across the landing of a single step. It depends on how
        // long a step lasts, and the check on outcomes fails if the range no longer covers both
        // sides of the landing.
        for (int frames = 18; frames < 28; ++frames) {
            resume(chainAhead());
            tapCell({6, 6});
            tapCell({5, 6});
            for (int frame = 0; frame < frames; ++frame) step();
            end();
            const GameRecord& saved = GameData::getInstance()->getLevelData();
            const bool hasMoved = saved.seats[0].cells[6] == Cell{5, 6};
            // Position and turn must be saved as one: with the marble on (5,6) green is next, with
            // it still on (6,6) red is. A mixture would give red a second move or take its move
            // away.
            EXPECT_EQ(saved.curPlayerIndex, hasMoved ? 3 : 0) << way << " after " << frames;
            outcomes.insert(hasMoved);
        }
        EXPECT_EQ(outcomes.size(), 2u) << way << " both before the marble landed and after";
    }
}

TEST_F(HalmaTest, ClosingTheWindowKeepsTheGameToContinue) {
    tap("icon_halma.png");
    tap("Start");
    tap("btn_close.png");
    waitForTurn(0);
    Referee model(GameRecord::newGame({kHuman, kEmpty, kEmpty, kComputer, kEmpty, kEmpty}));
    const Move move = StandIn(1).chooseMove(model);
    tapCell(model.getCurPlayer().cells[move.marble]);
    tapCell(move.path.back());
    model.moveChess(move);
    model.turnToNextPlayer();
    // Waits for the turn to reach the computer and closes before it has moved, so the record must
    // name seat 3 as the one on turn.
    waitForTurn(3);

    closeAndRelaunch();
    EXPECT_EQ(GameData::getInstance()->getLevelData(), model.getRecord());
    tap("icon_halma.png");
    tap("Continue");
    waitForTurn(3);
    EXPECT_THAT(cellsShowing("marble_red.png"), UnorderedElementsAreArray(model.getRecord().seats[0].cells));
}

TEST_F(HalmaTest, LeavingDuringTheDealKeepsTheSavedGame) {
    // Done by hand instead of through resume, which would wait until the deal is over.
    GameData::getInstance()->setIsNeedGuid(false);
    GameData::getInstance()->saveLevelData(chainAhead());
    tap("icon_halma.png");
    tap("Continue");
    leaveThroughPause();
    relaunch();
    EXPECT_EQ(GameData::getInstance()->getLevelData(), chainAhead());
}

TEST_F(HalmaTest, JustAfterTheEndNothingIsSavedAndARestartShowsNoResult) {
    const auto finish = [this] {
        GameRecord game = lastSteps(kHuman, kComputer);
        // In the last round the human's win also settles the computer's place, so this one move
        // ends the game.
        game.gameStep = Referee::kLastRound;
        resume(game);
        tapCell({8, 12});
        tapCell({9, 13});
        ASSERT_TRUE(waitUntil([this] { return isShown("icon_win_1_en.png"); }, 1));
    };
    // Two moments between the end of the game and the result: as soon as the win icon appears and
    // shortly after. In neither may the finished game be left as one to continue.
    for (const double seconds : {0.0, 0.3}) {
        finish();
        wait(seconds);
        leaveThroughPause();
        relaunch();
        EXPECT_FALSE(GameData::getInstance()->getHaveInCompleteGame());
    }

    finish();
    back();
    tap("btn_restart.png");
    // Dealing the new game gives a result still due from the old one time to appear, which it must
    // not do.
    waitForTurn(0);
    EXPECT_FALSE(isShown("title_rank_en.png") || isShown("icon_win_1_en.png"));
}

TEST_F(HalmaTest, TheResultOpensOverTheHelpAndTakesTheBackKeyFirst) {
    GameRecord game = lastSteps(kHuman, kHuman);
    // Seat 3 has already finished, in first place after 39 moves, with its marbles in the camp
    // opposite. Seat 0's next move therefore takes the second place and ends the game.
    game.seats[3] = {kHuman, 1, 39, kCamps[0]};
    resume(game);
    EXPECT_TRUE(isShown("icon_win_1_en.png") && isShown("39 moves"));
    tapCell({8, 12});
    tapCell({9, 13});
    // The help is opened while the last move is still running, so the result has to come up on top
    // of it.
    tap("btn_help.png");
    ASSERT_TRUE(waitUntil([this] { return isShown("rank_2.png"); }, 2));
    EXPECT_TRUE(isShown("title_rank_en.png"));

    back();
    EXPECT_FALSE(isShown("title_rank_en.png"));
    EXPECT_TRUE(isShown("title_help_en.png") && isShown("help_page_1_en.png"));
    waitForTurn(0);
    // Green stands in its own camp again and no longer in red's: closing the result has dealt a
    // new game beneath the help.
    EXPECT_THAT(cellsShowing("marble_green.png"), UnorderedElementsAreArray(kCamps[3]));
}

}  // namespace
}  // namespace nqhalma
