// Plays tetris by touches, from the hall.
#pragma once

#include "games/nqtetris/Sketch.h"
#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/GameLayer.h"
#include "screens/ScreenTest.h"

namespace nqtetris {

class TetrisTest : public ScreenTest {
protected:
    static constexpr engine::Vec2 kInWell{280, 700};

    TetrisTest() { enterHall(); }

    /// Starts a new game, where none is saved.
    void start(GAME_MODE mode);
    /// Continues a game that was saved with this well, and sees to it that `first` is dealt first.
    void resume(GAME_MODE mode, const Sketch& well, Shape first, Progress progress = {});
    /// Drops pieces until the ending begins.
    void lose();
    void pause() { tap("btn_pause_nor.png"); }
    /// Flicks from the middle of the well.
    void swipe(engine::Vec2 offset) { drag(kInWell, kInWell + offset, 4); }

    static GameData& record() { return *GameData::getInstance(); }
    static const GameBoard& board() { return GameLayer::findInstance()->getBoard(); }
    static const Piece& piece() { return *board().getCurrentPiece(); }
    static GAME_STATE state() { return board().getGameState(); }

    /// The full-size blocks that are drawn in the well, with their colours.
    std::multimap<Cell, int> getDrawnCells() const;
};

}  // namespace nqtetris
