// The game screen: the board, with the score, the next piece, the pause button and the four controls around it.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "games/nqtetris/screens/GameBoard.h"
#include "games/nqtetris/screens/LongPressButton.h"
#include "shared/NqDataChangeListener.h"

namespace nqtetris {

class GameLayer : public engine::Layer, public NqDataChangeListener, public engine::Singleton<GameLayer> {
public:
    bool init() override;

    void startGame();
    void resumeGame();
    /// A new game in the same mode.
    void restartGame();
    /// Saves the game as the pause dialog's way to the hall does; a game being lost is ended instead.
    void keepGame();

    const GameBoard& getBoard() const { return *board_; }

    void datachangeHandler() override { updateGameInfo(); }

private:
    void onEnter() override;
    void onExit() override;

    void addNextPanel();
    /// Returns the label of its figure.
    engine::Label* addFigurePanel(std::string_view title, engine::Vec2 at);
    LongPressButton* addControl(std::string_view icon, float across, std::function<void()> command);

    void updateGameInfo();
    void setNextBlock(TetrisBlock* block);
    void onPause();
    bool isLost() const;

    GameBoard* board_ = nullptr;
    engine::Vec2 nextBlockCenter_;
    engine::Label* scoreLabel_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* lineLabel_ = nullptr;
};

}  // namespace nqtetris
