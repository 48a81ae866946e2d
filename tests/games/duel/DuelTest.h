// Plays gomoku or reversi by touches, from the hall on.
#pragma once

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "games/duel/GameBoard.h"
#include "games/duel/Sounds.h"
#include "games/nqgomoku/screens/GameBoard.h"
#include "games/nqreversi/screens/GameBoard.h"
#include "screens/ScreenTest.h"

/// What a test has to know of one of the two games.
struct Twin {
    std::string icon;
    duel::GameBoard* (*findBoard)();
    engine::Vec2 firstCell;  ///< The middle of the top left cell, in the window.
    float pitch;
    duel::Cell opening;  ///< A legal first move.
    int helpPages;
    std::string levelKey;
    std::string orderKey;
};

inline const Twin kGomoku{.icon = "icon_gomoku.png",
                          .findBoard = []() -> duel::GameBoard* { return nqgomoku::GameBoard::findInstance(); },
                          .firstCell = {83.99f, 964.58f},
                          .pitch = 49.28f,
                          .opening = {6, 6},
                          .helpPages = 3,
                          .levelKey = "brbhxbrxxuhldefqlbysjhiglz",
                          .orderKey = "ipdltwxmcciamwscptgnystzkq"};

inline const Twin kReversi{.icon = "icon_reversi.png",
                           .findBoard = []() -> duel::GameBoard* { return nqreversi::GameBoard::findInstance(); },
                           .firstCell = {73.05f, 970.41f},
                           .pitch = 86.24f,
                           .opening = {2, 3},
                           .helpPages = 5,
                           .levelKey = "reversikadsnaklwallahsklkvicnm",
                           .orderKey = "reversikadsnaklwalahsklkvissd"};

class DuelTest : public ScreenTest {
protected:
    static constexpr int kAngleForWhite = 1000;

    explicit DuelTest(const Twin& game) : twin(game) {}
    void SetUp() override { enterHall(); }

    duel::GameBoard& board() const { return *twin.findBoard(); }
    int countPieces() const {
        return board().getChessCount(duel::GameColor::Black) + board().getChessCount(duel::GameColor::White);
    }

    void openSettings() {
        tap(twin.icon);
        tap("str_single_en.png");
    }

    /// Taps the radio button on the right of a text.
    void choose(std::string_view text) {
        const engine::Vec2 label = find(text).value().box.center();
        for (const ShownNode& node : dump()) {
            const engine::Vec2 at = node.box.center();
            if (node.name == "circle_btn_unselected.png" && std::abs(at.y - label.y) < 1 && at.x > label.x) {
                return tap(at);
            }
        }
        FAIL() << "no radio button beside " << text;
    }

    void startAlone() {
        openSettings();
        tap("chess_sure_btn_en.png");
    }

    /// Starts a game alone, whose spinner is going to turn by `degrees`.
    void startSpinner(int degrees) {
        openSettings();
        choose("Random");
        unsigned seed = 0;
        do {
            engine::seedRandom(++seed);
        } while (engine::randomInt(720, 1080) != degrees);
        engine::seedRandom(seed);
        tap("chess_sure_btn_en.png");
    }

    /// `suffix` is that of the interface language's captions.
    void startTwoPlayers(std::string_view suffix = "_en") {
        tap(twin.icon);
        tap(fmt::format("str_double{}.png", suffix));
    }

    bool isHumanOnMove() const {
        const duel::Player& player = board().getCurrentPlayer();
        return !player.getIsAi() && player.getPlayerState() == duel::PlayerState::OnMove;
    }

    /// Waits for a human's turn, and answers false if the game ends first.
    bool awaitHuman() {
        const auto isOver = [this] { return board().getGameState() == duel::GameState::Over; };
        EXPECT_TRUE(liveUntil([&] { return isOver() || isHumanOnMove(); }));
        return !isOver();
    }

    engine::Vec2 middleOf(duel::Cell cell) const {
        return twin.firstCell + engine::Vec2{twin.pitch * cell.column, -twin.pitch * cell.row};
    }

    void play(duel::Cell cell) {
        ASSERT_TRUE(awaitHuman());
        tap(middleOf(cell));
    }

    /// Whether a frame is shown in the middle of a cell.
    bool isShownOn(duel::Cell cell, std::string_view frame) const {
        return std::ranges::any_of(dump(), [&](const ShownNode& node) {
            return node.name == frame && (node.box.center() - middleOf(cell)).length() < 1;
        });
    }

    void awaitResult() {
        ASSERT_FALSE(awaitHuman());
        ASSERT_TRUE(waitUntil([this] { return isShown("result_bg.png"); }, 3));
    }

    /// A pause asks for one, and so does each report of a finished game.
    int takeInterstitialCount() { return takeHostCallCount("showInterstitialByAdShowType"); }

    void restartThroughPause() {
        back();
        tap("str_restart_en.png");
    }

    void leaveThroughPause() {
        back();
        tap("str_home_en.png");
        ASSERT_TRUE(isInHall());
    }

    const Twin& twin;
};
