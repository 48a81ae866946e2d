// Chooses the computer's level during a game, from its next move on.
#pragma once

#include "games/nqcnchess/screens/ChessDialog.h"

namespace nqcnchess {

class LevelLayer : public ChessDialog {
public:
    bool init() override;

private:
    void onBtn(int level);
};

}  // namespace nqcnchess
