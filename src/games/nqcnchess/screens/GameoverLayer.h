// The result of a game, with its time and its number of moves.
#pragma once

#include "games/nqcnchess/screens/LeavingDialog.h"

namespace nqcnchess {

class GameoverLayer : public LeavingDialog {
public:
    bool init() override;

private:
    void onBack() override { onRestart(); }
};

}  // namespace nqcnchess
