// A game as it is stored: its mode, its figures and its locked cells. The falling piece and the next are not kept.
#pragma once

#include "games/nqtetris/rules/GameMode.h"
#include "games/nqtetris/rules/Grid.h"
#include "games/nqtetris/rules/Progress.h"

namespace nqtetris {

struct SavedGame {
    GAME_MODE mode = GAME_MODE::None;
    Progress progress;
    ColorGrid board = emptyGrid();

    /// What the store holds; if any of that is damaged, an error in the log and a game that has not begun.
    static SavedGame read();
    /// Flushing is the caller's.
    void write() const;

    bool hasCells() const { return board != emptyGrid(); }
};

}  // namespace nqtetris
