// The list of endgame puzzles: a scrolling grid of name plates, over the mode chooser and drawn from its sheet.
#pragma once

#include "games/nqcnchess/screens/ChessDialog.h"

namespace nqcnchess {

class PuzzleLayer : public ChessDialog {
public:
    bool init() override;

private:
    static Node* makeGrid(engine::Size panel);
    static void onPuzzleBtn(int index);
};

}  // namespace nqcnchess
