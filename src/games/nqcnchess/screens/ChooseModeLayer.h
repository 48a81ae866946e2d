// The first dialog, over the hall: against the computer, two players, or a puzzle.
#pragma once

#include "games/nqcnchess/screens/ChessDialog.h"

namespace nqcnchess {

class ChooseModeLayer : public ChessDialog {
public:
    ChooseModeLayer() : ChessDialog({"res/cnchess/pic/choosemode.plist"}) {}

    bool init() override;

private:
    static void onStartSingle() { startMode(true); }
    static void onStartPvp() { startMode(false); }
    static void onStartPuzzle();
    static void startMode(bool vsAI);
};

}  // namespace nqcnchess
