// The game screen around the board: the title, the home and help buttons, the clocks, and a plate for each player.
// The dialogs reach the board through it.
#pragma once

#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Layer.h"
#include "games/duel/GameBoard.h"

namespace duel {

inline constexpr std::string_view kBackground = "res/common/bgs/chess_game_bg.png";
inline constexpr std::string_view kClockDigits = "res/common/nums/chess_time_num.png";
inline constexpr std::string_view kWhiteDigits = "res/common/nums/white_chess_num.png";
inline constexpr std::string_view kBlackDigits = "res/common/nums/black_chess_num.png";

class GameLayer : public engine::Layer {
public:
    /// Starts the game of a human, who plays `color`, against the computer.
    void playerChooseColor(GameColor color);
    /// Starts the game of two humans.
    void doublePlayerBattle();
    void restartGame() { board_->restartGame(); }
    /// Ends the pause that the home button began.
    void resumeGame() { board_->enter(); }

protected:
    /// Heights are fractions of the background's.
    struct Look {
        float splitLineY;
        float plateY;
        float seatIconY;
        std::array<std::string_view, 2> heads;  ///< Black's and white's picture on the plates.
    };

    using Layer::init;
    bool init(GameBoard* board, const Look& look);

    /// Adds the two clocks to the background.
    virtual void addClocks() = 0;
    virtual void openHelp() const = 0;
    /// Shows whose turn it is, and the counts.
    virtual void updateCurrentControlState();

    /// A label that reads "00:00" in the eleven glyphs of `digits`.
    static engine::CharMapLabel* makeClock(std::string_view digits);
    /// The middle of a player's plate, as a fraction of the background's width.
    static float getPlateX(int playerIndex);

    engine::Sprite* background_ = nullptr;
    engine::CharMapLabel* gameClock_ = nullptr;
    engine::CharMapLabel* stepClock_ = nullptr;

private:
    void addPlate(int playerIndex);
    void showPlayerIcon(bool isBlackComputer, bool isWhiteComputer);
    void updateTime();
    void onMenu();
    void onHelp() const;

    Look look_{};
    GameBoard* board_ = nullptr;
    engine::Sprite* turnMarker_ = nullptr;
    std::array<engine::CharMapLabel*, 2> counts_{};
};

}  // namespace duel
