// What the pause dialog and the result dialog share: a panel that offers a new game and the way back to the hall.
#pragma once

#include "games/nqcnchess/screens/ChessDialog.h"

namespace nqcnchess {

class LeavingDialog : public ChessDialog {
public:
    LeavingDialog() : ChessDialog({kPauseSheet}) {}

protected:
    /// The buttons stand at these fractions of its height.
    Node* addLeavingPanel(float restartHeight, float hallHeight);
    /// The human keeps the colour of the last game.
    void onRestart();
    static void onBackHall();
};

}  // namespace nqcnchess
